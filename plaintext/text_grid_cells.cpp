/*
 * Builds the pieces shared by the text grids: the line prefix, cell columns, line width and the
 * text of a letter cell.
 */
#include "plaintext/text_grid_cells.h"

#include "data/settings.h"
#include "engine/grid_size.h"
#include "engine/puzzle_grid.h"
#include "platform/cp1252.h"

namespace lexivane {

std::string GridLinePrefix() { return PuzGridCols < 24 ? "    " : ""; }

// With PuzLeft 2 and width 3, cell 4 starts at column 3 * 2 + 1 = 7.
int CellColumn(int x, int cellWidth) { return cellWidth * (x - PuzLeft) + 1; }

int GridLineWidth(int cellWidth) { return cellWidth * PuzGridCols + 1; }

LetterCellText::LetterCellText() : help_letter_(Cp1252UpperCase(CWPLetter)) {}

std::string LetterCellText::operator()(int letter_code) const {
  const std::string letter(1, static_cast<char>(letter_code));
  // The help letter matches in either case; an empty one shows no letters.
  const bool shown =
      WhichForm == 2 || (!help_letter_.empty() && Cp1252UpperCase(letter) == help_letter_);
  return shown ? "|" + letter + " " : "|  ";
}

}  // namespace lexivane
