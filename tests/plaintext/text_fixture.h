#pragma once

#include <string>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/grid_size.h"
#include "engine/puzzle_grid.h"
#include "plaintext/text_export.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace lexivane::test {

// Every setting at its default, an empty layout and a short heading at 40
// characters a line; tests change only what their case is about.
class TextRenderingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGlobals();
    SettingsDir = (TempHome() / ".config").string() + "/";
    LoadSettings();
    TextLine = 40;
    TopRight = "Name:";
    BottomRight = "Date:";
    WLTopic = "Animals";
    CurActivity = kActCrossword;
    for (auto& column : PuzLetterGrid) column.fill(kCellBlock);
    for (auto& column : PuzStartGrid) column.fill(kCellEmpty);
    PuzPlacedWords = {""};
    PuzPlacedClues = {""};
    PuzPlacedCount = 0;
    PuzAcrossCount = 0;
    PuzDownCount = 0;
  }

  // Writes a word into the grid with its start mark and records it.
  static void LayWord(const std::string& word, const std::string& clue, int col, int row,
                      bool down) {
    for (std::size_t i = 0; i < word.size(); ++i) {
      const int offset = static_cast<int>(i);
      PuzLetterGrid[down ? col : col + offset][down ? row + offset : row] =
          static_cast<unsigned char>(word[i]);
    }
    PuzStartGrid[col][row] = kCellBlock;
    PuzPlacedWords.push_back(word);
    PuzPlacedClues.push_back(clue);
    PuzPlacedCount = static_cast<int>(PuzPlacedWords.size()) - 1;
  }

  // The trimmed rectangle, and the grid size the grid drawer would set.
  static void SetUsedRectangle(int left, int top, int right, int bottom) {
    PuzLeft = left;
    PuzTop = top;
    PuzRight = right;
    PuzBottom = bottom;
    PuzGridCols = right - left + 1;
    PuzGridRows = bottom - top + 1;
  }

  static void AddAcross(int number, int word) {
    ++PuzAcrossCount;
    PuzAcrossNum[PuzAcrossCount] = number;
    PuzAcrossWord[PuzAcrossCount] = word;
  }

  static void AddDown(int number, int word) {
    ++PuzDownCount;
    PuzDownNum[PuzDownCount] = number;
    PuzDownWord[PuzDownCount] = word;
  }

  // An expected text written as a raw literal that starts on its own line.
  static std::string Text(const char* raw) { return raw[0] == '\n' ? raw + 1 : raw; }

  // TextOutList with "$" marking each line's end, so trailing blanks show.
  static std::string Rendered() {
    std::string text;
    for (const auto& line : TextOutList) text += line + "$\n";
    return text;
  }
};

}  // namespace lexivane::test
