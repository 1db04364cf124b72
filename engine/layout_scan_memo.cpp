#include "engine/layout_scan_memo.h"

#include <algorithm>
#include <bit>

#include "engine/layout_line_masks.h"

namespace lexivane::layout {
namespace {

// Calls visit(p) for each bit p of the word.
template <typename Visit>
void VisitBits(std::uint64_t bits, Visit visit) {
  while (bits != 0) {
    visit(std::countr_zero(bits));
    bits &= bits - 1;
  }
}

int Distance(int i, int first, int last) { return i < first ? first - i : i > last ? i - last : 0; }

void Nearer(std::uint8_t& near, int distance) {
  near = static_cast<std::uint8_t>(std::min<int>(near, distance));
}

}  // namespace

void ScanMemo::Forget(int reach, int cols, int rows, const TPuzGrid& cross) {
  writes_ = 0;
  reach_ = reach;
  cols_ = cols;
  rows_ = rows;
  for (auto& row : across_near_) row.fill(0);
  for (auto& row : down_near_) row.fill(0);
  across_cells_.fill(0);
  down_columns_.fill(0);
  pending_.fill(0);
  // Only the puzzle's cells are ever tried.
  for (int y = 1; y <= rows; ++y) {
    for (int x = 1; x <= cols; ++x) {
      if (cross[x][y] == 0) continue;
      NoteCrossing(x, y, cross[x][y]);
      pending_[y] |= std::uint64_t{1} << x;
    }
  }
}

// An across attempt through (x, y) of a word of L letters reads rows
// y - 1 .. y + 1 within L columns of x, and the closing test before it only
// the cells around (x, y); a down attempt the same with rows and columns
// exchanged. A write further away than L leaves the word's attempt as it
// was, and one further than the longest word leaves the cell as it was.
void ScanMemo::NoteRectangle(int left, int right, int top, int bottom) {
  const std::uint64_t near_cols =
      BitRange(std::max(1, left - reach_), std::min(cols_, right + reach_));
  for (int y = std::max(1, top - 1); y <= std::min(rows_, bottom + 1); ++y) {
    const std::uint64_t cells = across_cells_[y] & near_cols;
    VisitBits(cells, [&](int x) { Nearer(across_near_[y][x], Distance(x, left, right)); });
    pending_[y] |= cells;
  }
  const std::uint64_t near_rows =
      BitRange(std::max(1, top - reach_), std::min(rows_, bottom + reach_));
  for (int x = std::max(1, left - 1); x <= std::min(cols_, right + 1); ++x) {
    VisitBits(down_columns_[x] & near_rows, [&](int y) {
      Nearer(down_near_[y][x], Distance(y, top, bottom));
      pending_[y] |= std::uint64_t{1} << x;
    });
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
  int y = from / kGridCols;
  std::uint64_t bits = y < kGridRows ? pending_[y] & (~std::uint64_t{0} << (from % kGridCols)) : 0;
  while (bits == 0) {
    if (++y >= kGridRows) return -1;
    bits = pending_[y];
  }
  return CellNumber(std::countr_zero(bits), y);
}

}  // namespace lexivane::layout
