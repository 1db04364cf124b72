#include "engine/layout_cell_fit.h"

#include <algorithm>
#include <bit>

#include "engine/layout_line.h"

namespace lexivane::layout {

template <bool kDown>
void CellFit::MeasureLine(const FillContext& f, int cross_at, int fixed) {
  using L = Line<kDown>;
  const LineBits& line = kDown ? f.masks.Down(fixed) : f.masks.Across(fixed);
  limit_ = L::Limit(f);
  letter_ = L::At(f.letter_grid, cross_at, fixed);
  positions_ = f.index->PositionsOf(letter_);
  run_ = 0;
  left_ = 0;
  right_ = 0;
  letter_count_ = 0;
  const std::uint64_t open = line.open & BitRange(1, limit_);
  if ((open >> cross_at & 1) == 0) return;
  // The open cells around the cell, as far as the longest word could reach;
  // cell 0 and the cells past the line are never open, so both searches end.
  const int longest = std::clamp(f.longest_word, 1, kMaxWordLetters);
  const std::uint64_t closed_before = ~open & BitRange(0, cross_at - 1);
  const std::uint64_t closed_after = ~open & BitRange(cross_at + 1, 63);
  const int low = std::max(64 - std::countl_zero(closed_before), cross_at - longest + 1);
  const int high = std::min(std::countr_zero(closed_after) - 1, cross_at + longest - 1);
  // A start (end) may lie on each cell of the run whose cell before (after)
  // holds no letter. Bit k of left_: a start k - 1 cells before this one.
  left_ = static_cast<std::uint32_t>((line.end_free_rev >> (63 - cross_at)) &
                                     BitRange(1, cross_at - low + 1));
  right_ = (line.end_free_rev << (cross_at + 1)) & BitRange(63 - (high - cross_at), 63);
  std::uint64_t lettered = ~line.end_free & BitRange(low, high) & ~(std::uint64_t{1} << cross_at);
  while (lettered != 0) {
    const int at = std::countr_zero(lettered);
    lettered &= lettered - 1;
    offsets_[letter_count_] = at - cross_at;
    letters_[letter_count_] = L::At(f.letter_grid, at, fixed);
    ++letter_count_;
  }
  run_ = high - low + 1;
}

void CellFit::Measure(const FillContext& f, int x, int y, bool down) {
  if (down) {
    MeasureLine<true>(f, y, x);
  } else {
    MeasureLine<false>(f, x, y);
  }
}

bool CellFit::Candidates(const FillContext& f, int shortest, WordSet& words) const {
  if (left_ == 0 || right_ == 0) {
    words.fill(0);
    return letter_ >= 0 && letter_ <= 255;
  }
  const int last_position = 31 - std::countl_zero(left_);
  const int most_after = 63 - std::countr_zero(right_);
  return f.index->WordsWithLetterWithin(letter_, shortest, run_, last_position, most_after,
                                        f.waiting, words);
}

}  // namespace lexivane::layout
