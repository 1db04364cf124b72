#pragma once

#include <string>

// Pieces shared by the crossword and kriss-kross text grids, where cell x of
// a row takes the three columns from 3 * (x - PuzLeft) + 1.
namespace lexivane {

// Four blanks in front of every grid line of a grid narrower than 24 cells.
std::string GridLinePrefix();

// The first column of cell x.
int CellColumn(int x);

// 3 * PuzGridCols + 1: up to and including the closing bar.
int GridLineWidth();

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
