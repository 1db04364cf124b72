#pragma once

#include <array>
#include <cstdint>

#include "engine/puzzle_grid.h"

// What the scan of one fill remembers of its attempts: for each cell, how
// near to it the grid was written since its words were last tried there.
namespace lexivane::layout {

constexpr int kNothingToRetry = 1 << 30;

class ScanMemo {
 public:
  // Forgets every attempt: the start of a fill whose longest word still
  // waiting has "reach" letters, on a puzzle of cols x rows cells whose
  // crossing values stand in "cross".
  void Forget(int reach, int cols, int rows, const TPuzGrid& cross);

  // The crossing value of (x, y) became 0 (closed) or not; only open cells
  // are ever waiting for an attempt.
  void NoteCrossing(int x, int y, bool open) {
    SetBit(crossable_, CellNumber(x, y), open);
  }

  // A placement wrote the line of a word from first to last (its end cells
  // included) in row or column "fixed", and the rows or columns beside it.
  void NoteLineWritten(bool down, int fixed, int first, int last);

  // The scan is about to try the words at (x, y).
  void NoteAttemptAt(int x, int y);

  // Counts the writes of placements.
  int Writes() const { return writes_; }

  // The shortest word whose attempt at (x, y) could go otherwise than last
  // time: 0 when the cell was not tried yet, kNothingToRetry when nothing the
  // attempts read has been written since.
  int ShortestWordToRetry(int x, int y, bool across) const;

  // The cells that may need a new attempt, in reading order: the first at or
  // after "from" (a cell number of CellNumber), -1 when there is none.
  int NextPendingCell(int from) const;
  void DropPending(int cell) { SetBit(pending_, cell, false); }

  static int CellNumber(int x, int y) { return y * kGridCols + x; }

 private:
  static constexpr std::uint8_t kFar = 255;
  using CellSet = std::array<std::uint64_t, (kGridCols * kGridRows + 63) / 64>;

  static void SetBit(CellSet& cells, int cell, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (cell % 64);
    cells[cell / 64] = on ? cells[cell / 64] | bit : cells[cell / 64] & ~bit;
  }

  void SetPending(int y, int low, int high);
  void NoteRectangle(int left, int right, int top, int bottom);

  int writes_ = 0;
  int reach_ = 0;
  int cols_ = 1;
  int rows_ = 1;
  // Distance to the nearest write since the last attempt, as an across
  // attempt sees it (along the rows y - 1 .. y + 1), by row then column...
  std::array<std::array<std::uint8_t, kGridCols>, kGridRows> across_{};
  // ... and as a down attempt sees it (along the columns beside), by column.
  std::array<std::array<std::uint8_t, kGridRows>, kGridCols> down_{};
  CellSet pending_{};
  CellSet crossable_{};
};

}  // namespace lexivane::layout
