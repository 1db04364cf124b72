#pragma once

#include <array>
#include <bit>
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

  // The words still waiting, of shortest.. letters, that may fit through the
  // cell, from the letter index; false when the crossing letter is not a byte.
  bool Candidates(const FillContext& f, int shortest, WordSet& words) const;

  // True when some start of the word fits through the cell, so that the
  // placement routine would write it. The crossing letter must not be 32.
  // The placement takes a start when the word's letter there is the
  // crossing letter, the cells before and after it hold no letter, its
  // cells are open and every letter already in them is its own.
  bool Fits(const FillContext& f, int word) const {
    const int len = f.word_len[word];
    // The run is never longer than the grid's line.
    if (len < 2 || len > kMaxWordLetters || len > run_) return false;
    if (positions_ == nullptr) return false;
    std::uint32_t sits =
        positions_[word] & left_ & static_cast<std::uint32_t>(right_ >> (63 - len));
    while (sits != 0) {
      const int k = std::countr_zero(sits);
      sits &= sits - 1;
      if (!Clashes(f.word_letters[word], len, k)) return true;
    }
    return false;
  }

 private:
  template <bool kDown>
  void MeasureLine(const FillContext& f, int cross_at, int fixed);

  // A letter already in the run differs from the word's, with its letter k
  // on the cell.
  bool Clashes(const std::array<int, kMaxWordLetters + 1>& letters, int len, int k) const {
    for (int j = 0; j < letter_count_; ++j) {
      const int at = k + offsets_[j];
      if (at >= 1 && at <= len && letters[at] != letters_[j]) return true;
    }
    return false;
  }

  int run_ = 0;
  int limit_ = 0;
  int letter_ = 0;
  const std::uint32_t* positions_ = nullptr;  // of the letter, in each word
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
