#include "engine/layout.h"
#include "engine/layout_internal.h"

namespace lexivane {
namespace {

bool ColumnBlocked(int x, int top, int bottom) {
  for (int y = top; y <= bottom; ++y) {
    if (PuzLetterGrid[x][y] != kCellBlock) return false;
  }
  return true;
}

bool RowBlocked(int y, int left, int right) {
  for (int x = left; x <= right; ++x) {
    if (PuzLetterGrid[x][y] != kCellBlock) return false;
  }
  return true;
}

}  // namespace

// Each step tests its limit before the next column or row, so a grid
// without letters cannot walk the rectangle out of the grid.
void PuzTrimRight() {
  while (PuzRight > 0 && ColumnBlocked(PuzRight, 1, PuzBottom)) --PuzRight;
}

void PuzTrimBottom() {
  while (PuzBottom > 1 && RowBlocked(PuzBottom, 1, PuzRight)) --PuzBottom;
}

void PuzTrimLeft() {
  while (PuzLeft < PuzRight && ColumnBlocked(PuzLeft, PuzTop, PuzBottom)) ++PuzLeft;
}

void PuzTrimTop() {
  while (PuzTop < PuzBottom && RowBlocked(PuzTop, PuzLeft, PuzRight)) ++PuzTop;
}

void PuzTrimGrid() {
  if (!layout::LayoutShown()) return;
  const int cols = LayoutCols();
  const int rows = LayoutRows();
  for (int x = 0; x <= cols + 1; ++x) {
    for (int y = 0; y <= rows + 1; ++y) {
      if (PuzLetterGrid[x][y] == kCellEmpty) PuzLetterGrid[x][y] = kCellBlock;
    }
  }
  PuzLeft = 1;
  PuzTop = 1;
  PuzRight = cols;
  PuzBottom = rows;
  PuzTrimRight();
  PuzTrimBottom();
  PuzTrimLeft();
  PuzTrimTop();
}

}  // namespace lexivane
