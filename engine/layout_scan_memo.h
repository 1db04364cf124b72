#pragma once

#include <algorithm>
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
    const int cell = CellNumber(x, y);
    SetBit(across_cells_, cell, cross == kDirAcross);
    SetBit(down_cells_, ColumnCellNumber(x, y), cross == kDirDown);
  }

  // A placement wrote the line of a word from first to last (its end cells
  // included) in row or column "fixed", and the rows or columns beside it.
  void NoteLineWritten(bool down, int fixed, int first, int last);

  // The scan is about to try the words at (x, y).
  void NoteAttemptAt(int x, int y) {
    distance_[CellNumber(x, y)] = kFar;
    DropPending(CellNumber(x, y));
  }

  // Counts the writes of placements.
  int Writes() const { return writes_; }

  // The shortest word whose attempt at (x, y), in the direction the cell is
  // open for, could go otherwise than last time: 0 when the cell was not
  // tried yet, kNothingToRetry when nothing the attempts read has been
  // written since.
  int ShortestWordToRetry(int x, int y) const {
    const int distance = distance_[CellNumber(x, y)];
    return distance <= reach_ ? distance : kNothingToRetry;
  }

  // The cells that may need a new attempt, in reading order: the first at or
  // after "from" (a cell number of CellNumber), -1 when there is none.
  int NextPendingCell(int from) const;
  void DropPending(int cell) { SetBit(pending_, cell, false); }

  static int CellNumber(int x, int y) { return y * kGridCols + x; }
  static int ColumnCellNumber(int x, int y) { return x * kGridRows + y; }

 private:
  static constexpr std::uint8_t kFar = 255;
  using CellSet = std::array<std::uint64_t, (kGridCols * kGridRows + 63) / 64>;

  static void SetBit(CellSet& cells, int cell, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (cell % 64);
    cells[cell / 64] = on ? cells[cell / 64] | bit : cells[cell / 64] & ~bit;
  }

  // Brings the cells open across in row y, columns low..high, to at most
  // their distance from columns first..last; the same for the cells open
  // down in column x, rows low..high, and rows first..last. The cells
  // become pending.
  void NearerAcross(int y, int low, int high, int first, int last);
  void NearerDown(int x, int low, int high, int first, int last);
  void Nearer(int cell, int distance) {
    distance_[cell] = std::min(distance_[cell], static_cast<std::uint8_t>(distance));
    SetBit(pending_, cell, true);
  }
  void NoteRectangle(int left, int right, int top, int bottom);

  int writes_ = 0;
  int reach_ = 0;
  int cols_ = 1;
  int rows_ = 1;
  // Distance to the nearest write since the last attempt, as an attempt in
  // the direction the cell is open for sees it: an across attempt along the
  // rows y - 1 .. y + 1, a down attempt along the columns beside.
  std::array<std::uint8_t, kGridCols * kGridRows> distance_{};
  CellSet across_cells_{};  // open for an across word
  CellSet down_cells_{};    // open for a down word, by ColumnCellNumber
  CellSet pending_{};
};

}  // namespace lexivane::layout
