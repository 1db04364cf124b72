#pragma once

#include <string>

// Pieces shared by the crossword and kriss-kross text grids, where cell x of
// a row takes the w columns from w * (x - PuzLeft) + 1: three, or four for a
// crossword whose numbers reach three digits.
namespace lexivane {

constexpr int kTextCellWidth = 3;

// Four blanks in front of every grid line of a grid narrower than 24 cells.
std::string GridLinePrefix();

// The first column of cell x.
int CellColumn(int x, int cellWidth = kTextCellWidth);

// cellWidth * PuzGridCols + 1: up to and including the closing bar.
int GridLineWidth(int cellWidth = kTextCellWidth);

// Decides which letters a copy shows: all of them on the teacher copy,
// otherwise only the help letter's.
class LetterCellText {
 public:
  LetterCellText();
  // "|" + letter + " " when the letter is shown, else "|  ".
  std::string operator()(int letter_code) const;

 private:
  std::string help_letter_;
};

}  // namespace lexivane
