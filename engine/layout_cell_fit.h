#pragma once

#include <array>
#include <cstdint>

#include "engine/layout_fill_context.h"

// Where a word may sit in the open run of cells through a crossing cell, as
// the grid stands: worked out once per cell, so each word is tested without
// trying its starts one by one.
namespace lexivane::layout {

class CellFit {
 public:
  // The run through (x, y) for a word across, or down.
  void Measure(const FillContext& f, int x, int y, bool down);

  // The longest word that could go through the cell; 0 when it is closed.
  int RunLength() const { return run_; }

  // The words of shortest.. letters that may fit through the cell, from the
  // letter index; false when the crossing letter is not a byte.
  bool Candidates(const FillContext& f, int shortest, WordSet& words) const;

  // True when some start of the word fits through the cell, so that the
  // placement routine would write it. The crossing letter must not be 32.
  bool Fits(const FillContext& f, int word) const;

 private:
  template <bool kDown>
  void MeasureLine(const FillContext& f, int cross_at, int fixed);
  void NoteLetter(int cell, int offset);

  int run_ = 0;
  int limit_ = 0;
  int letter_ = 0;
  // Bit k: the word's letter k may sit on the cell (its start is in the run
  // and the cell before it holds no letter).
  std::uint32_t left_ = 0;
  // Bit 63 - r: the word may end r cells after the cell (in the run, and the
  // cell after it holds no letter).
  std::uint64_t right_ = 0;
  // Letters already in the run, by their distance from the cell.
  int letter_count_ = 0;
  std::array<int, kGridCols> offsets_{};
  std::array<int, kGridCols> letters_{};
};

}  // namespace lexivane::layout
