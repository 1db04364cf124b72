#include <string>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/grid_size.h"
#include "engine/puzzle_grid.h"
#include "plaintext/text_export.h"
#include "plaintext/text_grid_cells.h"
#include "plaintext/text_ops.h"

namespace lexivane {
namespace {

// Every cell outside the used rectangle counts as a block.
bool IsLetterCell(int x, int y) {
  if (x < PuzLeft || x > PuzRight || y < PuzTop || y > PuzBottom) return false;
  return PuzLetterGrid.at(x).at(y) != kCellBlock;
}

bool IsBlockPair(int x, int y) { return !IsLetterCell(x, y) && !IsLetterCell(x, y + 1); }

// Dashes only along cells with a letter above or below them; the fourth
// dash closes the corner where the letters end on the right.
std::string RuleBelowRow(int y) {
  std::string rule = Blanks(GridLineWidth());
  for (int x = PuzLeft; x <= PuzRight; ++x) {
    if (IsBlockPair(x, y)) continue;
    const bool closes = x == PuzRight || IsBlockPair(x + 1, y);
    Place(closes ? "----" : "---", rule, CellColumn(x));
  }
  return GridLinePrefix() + rule;
}

// A block inside a ring of letters is shaded; one right of a letter closes
// that letter's cell with a bar.
std::string BlockCell(int x, int y) {
  const bool enclosed = IsLetterCell(x - 1, y) && IsLetterCell(x, y + 1) &&
                        IsLetterCell(x + 1, y) && IsLetterCell(x, y - 1);
  if (enclosed) return "|##";
  return IsLetterCell(x - 1, y) ? "|  " : "   ";
}

}  // namespace

void TextKrissKrossGrid() {
  const LetterCellText letter_cell;
  const std::string prefix = GridLinePrefix();
  const int width = GridLineWidth();
  TextOutList.push_back(RuleBelowRow(PuzTop - 1));
  for (int y = PuzTop; y <= PuzBottom; ++y) {
    std::string bars = Blanks(width + 2);
    std::string letters = Blanks(width + 2);
    for (int x = PuzLeft; x <= PuzRight; ++x) {
      const int k = CellColumn(x);
      if (IsLetterCell(x, y)) {
        Place("|  ", bars, k);
        Place(letter_cell(PuzLetterGrid.at(x).at(y)), letters, k);
      } else {
        Place(BlockCell(x, y), bars, k);
        Place(BlockCell(x, y), letters, k);
      }
    }
    const std::string edge = IsLetterCell(PuzRight, y) ? "|" : " ";
    Place(edge, bars, width);
    Place(edge, letters, width);
    TextOutList.push_back(prefix + bars);
    TextOutList.push_back(prefix + letters);
    TextOutList.push_back(RuleBelowRow(y));
  }
  if (BodySpacing == 1) TextOutList.push_back("");
}

}  // namespace lexivane
