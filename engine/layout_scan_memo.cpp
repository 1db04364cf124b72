#include "engine/layout_scan_memo.h"

#include <algorithm>
#include <bit>

namespace lexivane::layout {
namespace {

// Calls visit(cell) for each cell of the set from "first" to "last".
template <typename Cells, typename Visit>
void VisitCells(const Cells& cells, int first, int last, Visit visit) {
  for (int block = first / 64; block <= last / 64; ++block) {
    std::uint64_t bits = cells[block];
    if (block == first / 64) bits &= ~std::uint64_t{0} << (first % 64);
    if (block == last / 64) bits &= ~std::uint64_t{0} >> (63 - last % 64);
    while (bits != 0) {
      visit(block * 64 + std::countr_zero(bits));
      bits &= bits - 1;
    }
  }
}

int Distance(int i, int first, int last) { return i < first ? first - i : i > last ? i - last : 0; }

}  // namespace

void ScanMemo::Forget(int reach, int cols, int rows, const TPuzGrid& cross) {
  writes_ = 0;
  reach_ = reach;
  cols_ = cols;
  rows_ = rows;
  distance_.fill(0);
  across_cells_.fill(0);
  down_cells_.fill(0);
  pending_.fill(0);
  // Only the puzzle's cells are ever tried.
  for (int x = 1; x <= cols; ++x) {
    for (int y = 1; y <= rows; ++y) {
      if (cross[x][y] == 0) continue;
      NoteCrossing(x, y, cross[x][y]);
      SetBit(pending_, CellNumber(x, y), true);
    }
  }
}

void ScanMemo::NearerAcross(int y, int low, int high, int first, int last) {
  VisitCells(across_cells_, CellNumber(low, y), CellNumber(high, y), [&](int cell) {
    Nearer(cell, Distance(cell - y * kGridCols, first, last));
  });
}

void ScanMemo::NearerDown(int x, int low, int high, int first, int last) {
  VisitCells(down_cells_, ColumnCellNumber(x, low), ColumnCellNumber(x, high), [&](int number) {
    const int y = number - x * kGridRows;
    Nearer(CellNumber(x, y), Distance(y, first, last));
  });
}

// An across attempt through (x, y) of a word of L letters reads rows
// y - 1 .. y + 1 within L columns of x, and the closing test before it only
// the cells around (x, y); a down attempt the same with rows and columns
// exchanged. A write further away than L leaves the word's attempt as it
// was, and one further than the longest word leaves the cell as it was.
void ScanMemo::NoteRectangle(int left, int right, int top, int bottom) {
  const int col_low = std::max(1, left - reach_);
  const int col_high = std::min(cols_, right + reach_);
  if (col_low <= col_high) {
    for (int y = std::max(1, top - 1); y <= std::min(rows_, bottom + 1); ++y) {
      NearerAcross(y, col_low, col_high, left, right);
    }
  }
  const int row_low = std::max(1, top - reach_);
  const int row_high = std::min(rows_, bottom + reach_);
  if (row_low > row_high) return;
  for (int x = std::max(1, left - 1); x <= std::min(cols_, right + 1); ++x) {
    NearerDown(x, row_low, row_high, top, bottom);
  }
}

void ScanMemo::NoteLineWritten(bool down, int fixed, int first, int last) {
  ++writes_;
  const int left = std::max(0, down ? fixed - 1 : first);
  const int right = std::min(kGridCols - 1, down ? fixed + 1 : last);
  const int top = std::max(0, down ? first : fixed - 1);
  const int bottom = std::min(kGridRows - 1, down ? last : fixed + 1);
  if (left <= right && top <= bottom) NoteRectangle(left, right, top, bottom);
}

int ScanMemo::NextPendingCell(int from) const {
  for (std::size_t block = from / 64; block < pending_.size(); ++block) {
    std::uint64_t bits = pending_[block];
    if (block == static_cast<std::size_t>(from / 64)) bits &= ~std::uint64_t{0} << (from % 64);
    if (bits != 0) return static_cast<int>(block * 64) + std::countr_zero(bits);
  }
  return -1;
}

}  // namespace lexivane::layout
