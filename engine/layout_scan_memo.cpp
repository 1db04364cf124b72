#include "engine/layout_scan_memo.h"

#include <algorithm>
#include <bit>

namespace lexivane::layout {
namespace {

// kDistance[64 + d] = |d|.
constexpr std::array<std::uint8_t, 128> kDistance = [] {
  std::array<std::uint8_t, 128> distance{};
  for (int j = 0; j < 128; ++j) distance[j] = static_cast<std::uint8_t>(j < 64 ? 64 - j : j - 64);
  return distance;
}();

// Brings cells low..high of a line down to their distance from first..last
// (all within 0..37). Plain loops over bytes, which the compiler vectorises.
void NearerAlong(std::uint8_t* line, int low, int high, int first, int last) {
  const std::uint8_t* before = kDistance.data() + 64 - first;
  for (int i = low; i <= std::min(high, first - 1); ++i) line[i] = std::min(line[i], before[i]);
  for (int i = std::max(low, first); i <= std::min(high, last); ++i) line[i] = 0;
  const std::uint8_t* after = kDistance.data() + 64 - last;
  for (int i = std::max(low, last + 1); i <= high; ++i) line[i] = std::min(line[i], after[i]);
}

}  // namespace

void ScanMemo::Forget(int reach, int cols, int rows, const TPuzGrid& cross) {
  writes_ = 0;
  reach_ = reach;
  cols_ = cols;
  rows_ = rows;
  for (auto& row : across_) row.fill(0);
  for (auto& column : down_) column.fill(0);
  crossable_.fill(0);
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridCols; ++x) NoteCrossing(x, y, cross[x][y] != 0);
  }
  pending_.fill(0);
  for (int y = 1; y <= rows; ++y) SetPending(y, 1, cols);
}

// Cells low..high of row y, those open for a crossing.
void ScanMemo::SetPending(int y, int low, int high) {
  const int first = CellNumber(low, y);
  const int last = CellNumber(high, y);
  for (int block = first / 64; block <= last / 64; ++block) {
    std::uint64_t bits = ~std::uint64_t{0};
    if (block == first / 64) bits &= ~std::uint64_t{0} << (first % 64);
    if (block == last / 64) bits &= ~std::uint64_t{0} >> (63 - last % 64);
    pending_[block] |= bits & crossable_[block];
  }
}

// An across attempt through (x, y) of a word of L letters reads rows
// y - 1 .. y + 1 within L columns of x, and the closing test before it only
// the cells around (x, y); a down attempt the same with rows and columns
// exchanged. A write further away than L leaves the word's attempt as it
// was, and one further than the longest word leaves the cell as it was.
void ScanMemo::NoteRectangle(int left, int right, int top, int bottom) {
  const int row_low = std::max(1, top - 1);
  const int row_high = std::min(rows_, bottom + 1);
  const int col_low = std::max(1, left - reach_);
  const int col_high = std::min(cols_, right + reach_);
  for (int y = row_low; y <= row_high && col_low <= col_high; ++y) {
    NearerAlong(across_[y].data(), col_low, col_high, left, right);
    SetPending(y, col_low, col_high);
  }
  const int beside_low = std::max(1, left - 1);
  const int beside_high = std::min(cols_, right + 1);
  const int down_low = std::max(1, top - reach_);
  const int down_high = std::min(rows_, bottom + reach_);
  if (beside_low > beside_high || down_low > down_high) return;
  for (int x = beside_low; x <= beside_high; ++x) {
    NearerAlong(down_[x].data(), down_low, down_high, top, bottom);
  }
  for (int y = down_low; y <= down_high; ++y) SetPending(y, beside_low, beside_high);
}

void ScanMemo::NoteLineWritten(bool down, int fixed, int first, int last) {
  ++writes_;
  const int left = std::max(0, down ? fixed - 1 : first);
  const int right = std::min(kGridCols - 1, down ? fixed + 1 : last);
  const int top = std::max(0, down ? first : fixed - 1);
  const int bottom = std::min(kGridRows - 1, down ? last : fixed + 1);
  if (left <= right && top <= bottom) NoteRectangle(left, right, top, bottom);
}

void ScanMemo::NoteAttemptAt(int x, int y) {
  across_[y][x] = kFar;
  down_[x][y] = kFar;
  DropPending(CellNumber(x, y));
}

int ScanMemo::ShortestWordToRetry(int x, int y, bool across) const {
  const int distance = across ? across_[y][x] : down_[x][y];
  return distance <= reach_ ? distance : kNothingToRetry;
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
