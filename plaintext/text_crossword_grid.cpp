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

std::string CrosswordRule() {
  const std::string dashes = Repeated("---", PuzGridCols - 1);
  return "+" + dashes + "--+";
}

// A number of three digits takes the cell's bar column too, so the bars of
// the cells after it stay in line with the letter line and the rules.
std::string NumberCell(int number) {
  const std::string digits = std::to_string(number);
  if (number < 10) return "|" + digits + " ";
  if (number < 100) return "|" + digits;
  return digits;
}

}  // namespace

void TextCrosswordGrid() {
  PuzClueNumber = 0;
  const LetterCellText letter_cell;
  const std::string prefix = GridLinePrefix();
  const std::string rule = prefix + CrosswordRule();
  const int width = GridLineWidth();
  TextOutList.push_back(rule);
  for (int y = PuzTop; y <= PuzBottom; ++y) {
    std::string numbers = Blanks(width);
    std::string letters = Blanks(width);
    for (int x = PuzLeft; x <= PuzRight; ++x) {
      const int k = CellColumn(x);
      const int cell = PuzLetterGrid.at(x).at(y);
      if (cell == kCellBlock) {
        Place("|##", numbers, k);
        Place("|##", letters, k);
        continue;
      }
      const bool starts_word = PuzStartGrid.at(x).at(y) == kCellBlock;
      Place(starts_word ? NumberCell(++PuzClueNumber) : "|  ", numbers, k);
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
