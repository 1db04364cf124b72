/*
 * Draws the letter cells of the puzzle grid on the wanted activity page. Each cell in the
 * PuzLeft..PuzRight by PuzTop..PuzBottom window is placed by SetCurrentCell, which sets the shared
 * cell bounds the shading code reads. Letter cells are outlined, and any other cell with letters
 * on all four sides is shaded with CWPShading.
 */
#include "data/settings.h"
#include "engine/puzzle_grid.h"
#include "pages/draw_act.h"
#include "pages/puzzle_grid_draw.h"

namespace lexivane {

bool IsLetterCell(int col, int row) {
  // at() throws std::out_of_range for a column or row outside the grid.
  const int cell = PuzLetterGrid.at(col).at(row);
  return cell != kCellEmpty && cell != kCellBlock;
}

void SetCurrentCell(int col, int row, double top) {
  ShadeCol = col;
  ShadeRow = row;
  // Inches from the grid's corner: with CellW 0.3, the cell two columns right of PuzLeft starts at
  // GridLeft + 0.6.
  CellLeft = GridLeft + (col - PuzLeft) * CellW;
  CellRight = CellLeft + CellW;
  CellTop = top + (row - PuzTop) * CellH;
  CellBottom = CellTop + CellH;
}

namespace {

void OutlineLetterCell(int col, int row) {
  DrawActLine(CellLeft, CellTop, CellRight, CellTop);
  DrawActLine(CellLeft, CellTop, CellLeft, CellBottom);
  // Only top and left edges are always drawn; a right or bottom edge is drawn only where no letter
  // cell follows, so an edge two letter cells share is drawn once.
  if (col == PuzRight || !IsLetterCell(col + 1, row)) {
    DrawActLine(CellRight, CellTop, CellRight, CellBottom);
  }
  if (!IsLetterCell(col, row + 1)) DrawActLine(CellLeft, CellBottom, CellRight, CellBottom);
}

bool EnclosedByLetters(int col, int row) {
  // Strictly inside the window, so all four neighbours exist before they are read.
  const bool inside = PuzTop < row && row < PuzBottom && PuzLeft < col && col < PuzRight;
  return inside && IsLetterCell(col - 1, row) && IsLetterCell(col + 1, row) &&
         IsLetterCell(col, row - 1) && IsLetterCell(col, row + 1);
}

}  // namespace

void DrawWordCellGrid() {
  // Off the wanted page nothing is placed or drawn; the grid's top is the current y.
  if (ActPageCounter != ActPageNo) return;
  const double top = ActCurY;
  for (int row = PuzTop; row <= PuzBottom; ++row) {
    for (int col = PuzLeft; col <= PuzRight; ++col) {
      SetCurrentCell(col, row, top);
      if (IsLetterCell(col, row)) {
        OutlineLetterCell(col, row);
      } else if (EnclosedByLetters(col, row)) {
        ShadeGridCell(CWPShading);
      }
    }
  }
}

// Maps grid font sizes to clue number sizes: 12 gives 8, 18 gives 12, and any size outside 8 to 24
// gives 10.
int ClueNumberFontSize(int gridFontSize) {
  if (gridFontSize == 8) return 6;
  if (gridFontSize >= 9 && gridFontSize <= 13) return 8;
  if (gridFontSize >= 14 && gridFontSize <= 15) return 10;
  if (gridFontSize >= 16 && gridFontSize <= 19) return 12;
  if (gridFontSize >= 20 && gridFontSize <= 24) return 14;
  return 10;
}

}  // namespace lexivane
