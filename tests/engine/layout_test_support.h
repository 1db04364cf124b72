#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/layout_internal.h"

namespace lexivane::test {

using WordClues = std::vector<std::pair<std::string, std::string>>;

// Fresh shared data and a grid of the given size; no layout shown.
inline void ResetLayout(int cols, int rows) {
  InitGlobals();
  CWPTotalCols = cols;
  CWPTotalRows = rows;
  CWPStartCol = 3;
  CWPStartRow = 3;
  CurActivity = kActCrossword;
  PuzCandCol.fill(0);
  PuzCandRow.fill(0);
  PuzCandScore.fill(0);
  PuzCandIndex = 0;
  PuzCandCount = 0;
  PuzPlacedCount = 0;
  PuzFinalBuild = 0;
  PuzMaxWordLen = std::max(cols, rows);
  layout::ClearWordTables();
  layout::ClearWordLetters();
  layout::ClearGrids();
  PuzPlacedWords.clear();
  PuzPlacedClues.clear();
  StopRequested = 0;
  // Left alone by a build that its guard stops, so an earlier test's layout
  // would show through.
  PuzLeft = PuzRight = PuzTop = PuzBottom = 0;
  PuzClueNumber = PuzAcrossCount = PuzDownCount = 0;
  PuzCurCol = PuzCurRow = PuzCurWord = PuzCurLen = 0;
  PuzCrossLetter = PuzPlacedDir = 0;
  PuzRestartScan = 0;
}

// The words of the activity, as the word picking leaves them.
inline void SetWordsWithClues(const WordClues& words) {
  ActWordList.assign(1, "");
  ActClueList.assign(1, "");
  for (const auto& [word, clue] : words) {
    ActWordList.push_back(word);
    ActClueList.push_back(clue);
  }
  ActWordCount = static_cast<int>(words.size());
}

inline void SetWords(const std::vector<std::string>& words) {
  WordClues with_clues;
  for (const auto& word : words) with_clues.emplace_back(word, "clue of " + word);
  SetWordsWithClues(with_clues);
}

// What the puzzle page does to show the layout of a start cell: search,
// then build that start cell as the candidate shown.
inline void SearchAndBuildAt(int col, int row) {
  PuzSearchLayouts();
  CWPStartCol = col;
  CWPStartRow = row;
  PuzPlacedWords.clear();
  PuzPlacedClues.clear();
  PuzBuildLayout();
}

// What the candidate arrows and each form of Multiple Forms do: candidate
// k of the last search built from its start cell.
inline void BuildCandidate(int k) {
  PuzCandIndex = k;
  CWPStartCol = PuzCandCol[k];
  CWPStartRow = PuzCandRow[k];
  PuzPlacedWords.clear();
  PuzPlacedClues.clear();
  PuzBuildLayout();
}

// Rows top..bottom of columns left..right: a letter, '#' for a block and
// '.' for an empty cell.
inline std::vector<std::string> Picture(int left, int top, int right, int bottom) {
  std::vector<std::string> rows;
  for (int y = top; y <= bottom; ++y) {
    std::string line;
    for (int x = left; x <= right; ++x) {
      const int cell = PuzLetterGrid[x][y];
      line.push_back(cell == kCellEmpty ? '.' : static_cast<char>(cell));
    }
    rows.push_back(line);
  }
  return rows;
}

inline std::vector<std::string> PlacedWords() {
  return {PuzPlacedWords.begin() + (PuzPlacedWords.empty() ? 0 : 1), PuzPlacedWords.end()};
}

}  // namespace lexivane::test
