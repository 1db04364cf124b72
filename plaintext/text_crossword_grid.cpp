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

std::string CrosswordRule(int cellWidth) {
  const std::string dashes = Repeated(std::string(cellWidth, '-'), PuzGridCols - 1);
  return "+" + dashes + std::string(cellWidth - 1, '-') + "+";
}

// A number takes the cell after its bar; three digits need a wider cell.
// The bar is appended to, not added before a temporary: GCC 12 warns of an
// overlapping copy there in an optimised build.
std::string NumberCell(int number, int cellWidth) {
  return Pad(std::string("|").append(std::to_string(number)), cellWidth);
}

int NumberedCells() {
  int count = 0;
  for (int y = PuzTop; y <= PuzBottom; ++y) {
    for (int x = PuzLeft; x <= PuzRight; ++x) {
      if (PuzLetterGrid.at(x).at(y) != kCellBlock && PuzStartGrid.at(x).at(y) == kCellBlock)
        ++count;
    }
  }
  return count;
}

// Numbers from 100 on would run into the next cell's number: the grid then
// gives every cell a fourth column.
int CrosswordCellWidth() { return NumberedCells() >= 100 ? kTextCellWidth + 1 : kTextCellWidth; }

}  // namespace

void TextCrosswordGrid() {
  PuzClueNumber = 0;
  const LetterCellText letter_cell;
  const std::string prefix = GridLinePrefix();
  const int cellWidth = CrosswordCellWidth();
  const std::string block = std::string("|").append(cellWidth - 1, '#');
  const std::string rule = prefix + CrosswordRule(cellWidth);
  const int width = GridLineWidth(cellWidth);
  TextOutList.push_back(rule);
  for (int y = PuzTop; y <= PuzBottom; ++y) {
    std::string numbers = Blanks(width);
    std::string letters = Blanks(width);
    for (int x = PuzLeft; x <= PuzRight; ++x) {
      const int k = CellColumn(x, cellWidth);
      const int cell = PuzLetterGrid.at(x).at(y);
      if (cell == kCellBlock) {
        Place(block, numbers, k);
        Place(block, letters, k);
        continue;
      }
      const bool starts_word = PuzStartGrid.at(x).at(y) == kCellBlock;
      Place(starts_word ? NumberCell(++PuzClueNumber, cellWidth) : "|", numbers, k);
      Place(letter_cell(cell), letters, k);
    }
    Place("|", numbers, width);
    Place("|", letters, width);
    TextOutList.push_back(prefix + numbers);
    TextOutList.push_back(prefix + letters);
    TextOutList.push_back(rule);
  }
  TextOutList.push_back("");
  if (BodySpacing == 1) TextOutList.push_back("");
}

}  // namespace lexivane
