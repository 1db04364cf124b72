#pragma once

#include <array>
#include <cstdint>

#include "engine/puzzle_grid.h"

// What the scan of one fill remembers of its attempts: for each cell open for
// a crossing, how near to it the grid was written since its words were last
// tried there.
namespace lexivane::layout {

constexpr int kNothingToRetry = 1 << 30;

class ScanMemo {
 public:
  // Forgets every attempt: the start of a fill whose longest word still
  // waiting has "reach" letters, on a puzzle of cols x rows cells whose
  // crossing values stand in "cross".
  void Forget(int reach, int cols, int rows, const TPuzGrid& cross);

  // The crossing value of (x, y) became "cross". Only the cells open for a
  // crossing are ever waiting for an attempt.
  void NoteCrossing(int x, int y, int cross) {
    const std::uint64_t bit = std::uint64_t{1} << x;
    across_cells_[y] = cross == kDirAcross ? across_cells_[y] | bit : across_cells_[y] & ~bit;
    const std::uint64_t row_bit = std::uint64_t{1} << y;
    down_columns_[x] = cross == kDirDown ? down_columns_[x] | row_bit : down_columns_[x] & ~row_bit;
    if (cross != kDirAcross && cross != kDirDown) pending_[y] &= ~bit;
  }

  // A placement wrote the line of a word from first to last (its end cells
  // included) in row or column "fixed", and the rows or columns beside it.
  void NoteLineWritten(bool down, int fixed, int first, int last);

  // The scan is about to try the words at (x, y).
  void NoteAttemptAt(int x, int y) {
    across_near_[y][x] = kFar;
    down_near_[y][x] = kFar;
    DropPending(x, y);
  }

  // Counts the writes of placements.
  int Writes() const { return writes_; }

  // The shortest word whose attempt at (x, y), in the direction the cell is
  // open for, could go otherwise than last time: 0 when the cell was not
  // tried yet, kNothingToRetry when nothing the attempts read has been
  // written since.
  int ShortestWordToRetry(int x, int y) const {
    const bool across = (across_cells_[y] >> x & 1) != 0;
    const int distance = across ? across_near_[y][x] : down_near_[y][x];
    return distance <= reach_ ? distance : kNothingToRetry;
  }

  // The cells that may need a new attempt, in reading order: the first at or
  // after "from" (a cell number of CellNumber), -1 when there is none.
  int NextPendingCell(int from) const;
  void DropPending(int x, int y) { pending_[y] &= ~(std::uint64_t{1} << x); }

  static int CellNumber(int x, int y) { return y * kGridCols + x; }

 private:
  static constexpr std::uint8_t kFar = 255;
  using Distances = std::array<std::array<std::uint8_t, kGridCols>, kGridRows>;
  // One bit per column, per row.
  using CellRows = std::array<std::uint64_t, kGridRows>;

  void NoteRectangle(int left, int right, int top, int bottom);

  int writes_ = 0;
  int reach_ = 0;
  int cols_ = 1;
  int rows_ = 1;
  // Distance to the nearest write since the last attempt, as an attempt in
  // either direction sees it: an across attempt along the rows y - 1 .. y + 1,
  // a down attempt along the columns beside. A cell reads the one of the
  // direction it is open for.
  Distances across_near_{};
  Distances down_near_{};
  CellRows across_cells_{};  // open for an across word
  // Open for a down word, by column: one bit per row.
  std::array<std::uint64_t, kGridCols> down_columns_{};
  CellRows pending_{};
};

}  // namespace lexivane::layout
