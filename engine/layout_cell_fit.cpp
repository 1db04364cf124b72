#include "engine/layout_cell_fit.h"

#include <algorithm>
#include <bit>

#include "engine/layout_line.h"

namespace lexivane::layout {

void CellFit::NoteLetter(int cell, int offset) {
  if (cell == kCellEmpty) return;
  offsets_[letter_count_] = offset;
  letters_[letter_count_] = cell;
  ++letter_count_;
}

template <bool kDown>
void CellFit::MeasureLine(const FillContext& f, int cross_at, int fixed) {
  using L = Line<kDown>;
  limit_ = L::Limit(f);
  letter_ = L::At(f.letter_grid, cross_at, fixed);
  positions_ = f.index->PositionsOf(letter_);
  run_ = 0;
  left_ = 0;
  right_ = 0;
  letter_count_ = 0;
  if (!L::CellOpen(f, cross_at, fixed)) return;
  // Outwards from the cell while the cells are open, as far as the longest
  // word could reach: a start (end) may lie on each, when the cell before
  // (after) it holds no letter.
  const int longest = std::clamp(f.longest_word, 1, kMaxWordLetters);
  int low = cross_at;
  for (;;) {
    const int k = cross_at - low + 1;
    if (L::EndFree(f, low - 1, fixed)) left_ |= std::uint32_t{1} << k;
    if (k == longest || low == 1 || !L::CellOpen(f, low - 1, fixed)) break;
    --low;
    NoteLetter(L::At(f.letter_grid, low, fixed), low - cross_at);
  }
  int high = cross_at;
  for (;;) {
    const int r = high - cross_at;
    if (L::EndFree(f, high + 1, fixed)) right_ |= std::uint64_t{1} << (63 - r);
    if (r + 1 == longest || high == limit_ || !L::CellOpen(f, high + 1, fixed)) break;
    ++high;
    NoteLetter(L::At(f.letter_grid, high, fixed), high - cross_at);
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
  if (!f.index->WordsWithLetter(letter_, shortest, run_, words)) return false;
  if (left_ == 0 || right_ == 0) {
    words.fill(0);
    return true;
  }
  const int last_position = 31 - std::countl_zero(left_);
  const int most_after = 63 - std::countr_zero(right_);
  f.index->KeepLetterWithin(letter_, last_position, most_after, words);
  return true;
}

}  // namespace lexivane::layout
