#include <string>

#include "data/globals.h"
#include "data/settings.h"
#include "data/sudoku_file.h"
#include "plaintext/text_export.h"
#include "plaintext/text_ops.h"

namespace lexivane {
namespace {

std::string SudokuBorder(int length) {
  std::string line = Blanks(length);
  const std::string dashes = Repeated("--", 9);
  Put("+" + dashes + "-+", line, 5);
  return Strip(line);
}

char CellAt(const std::string& digits, std::size_t index) {
  return index < digits.size() ? digits[index] : ' ';
}

// Nine cells of one row, each followed by a blank; the student copy shows
// the puzzle with its empty cells blank, every other copy the solution.
std::string RowCells(int row) {
  const bool student = WhichForm == 1;
  static const std::string kNoSolution;
  const std::string& digits =
      student ? ActWordList[0] : (ActClueList.empty() ? kNoSolution : ActClueList[0]);
  std::string cells;
  for (int column = 0; column < 9; ++column) {
    char c = CellAt(digits, static_cast<std::size_t>(row * 9 + column));
    if (student && c == '0') c = ' ';
    cells += c;
    cells += ' ';
  }
  return cells;
}

}  // namespace

// Only the first puzzle of the page is written, read row by row.
void TextSudokuGrid() {
  if (ActWordList.size() != 2 || ActWordList[0].size() != kSudokuLineLength) return;
  const int length = TextLineLength();
  const std::string border = SudokuBorder(length);
  TextOutList.push_back(border);
  for (int row = 0; row < 9; ++row) {
    std::string line = Blanks(length);
    Put("|", line, 5);
    Put(RowCells(row), line, 7);
    Put("|", line, 25);
    TextOutList.push_back(Strip(line));
  }
  TextOutList.push_back(border);
  TextOutList.push_back("");
}

}  // namespace lexivane
