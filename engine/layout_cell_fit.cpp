#include "engine/layout_cell_fit.h"

#include <algorithm>
#include <bit>

#include "engine/layout_line.h"

namespace lexivane::layout {

template <bool kDown>
void CellFit::MeasureLine(const FillContext& f, int cross_at, int fixed) {
  using L = Line<kDown>;
  limit_ = L::Limit(f);
  letter_ = L::At(f.letter_grid, cross_at, fixed);
  run_ = 0;
  left_ = 0;
  right_ = 0;
  letter_count_ = 0;
  if (!L::CellOpen(f, cross_at, fixed)) return;
  int low = cross_at;
  while (low > 1 && L::CellOpen(f, low - 1, fixed)) --low;
  int high = cross_at;
  while (high < limit_ && L::CellOpen(f, high + 1, fixed)) ++high;
  run_ = high - low + 1;
  for (int k = 1; k <= std::min(kMaxWordLetters, cross_at - low + 1); ++k) {
    if (L::EndFree(f, cross_at - k, fixed)) left_ |= std::uint32_t{1} << k;
  }
  for (int r = 0; r <= std::min(kMaxWordLetters, high - cross_at); ++r) {
    if (L::EndFree(f, cross_at + r + 1, fixed)) right_ |= std::uint64_t{1} << (63 - r);
  }
  for (int along = low; along <= high; ++along) {
    const int cell = L::At(f.letter_grid, along, fixed);
    if (along == cross_at || cell == kCellEmpty) continue;
    offsets_[letter_count_] = along - cross_at;
    letters_[letter_count_] = cell;
    ++letter_count_;
  }
}

void CellFit::Measure(const FillContext& f, int x, int y, bool down) {
  if (down) {
    MeasureLine<true>(f, y, x);
  } else {
    MeasureLine<false>(f, x, y);
  }
}

// The placement takes a start when the word's letter there is the crossing
// letter, the cells before and after it hold no letter, its cells are open
// and every letter already in them is its own.
bool CellFit::Fits(const FillContext& f, int word) const {
  const int len = f.word_len[word];
  if (len < 2 || len > kMaxWordLetters || len > limit_ || len > run_) return false;
  std::uint32_t sits = f.index->Positions(letter_, word) & left_ &
                       static_cast<std::uint32_t>(right_ >> (63 - len));
  const auto& letters = f.word_letters[word];
  while (sits != 0) {
    const int k = std::countr_zero(sits);
    sits &= sits - 1;
    bool clash = false;
    for (int j = 0; j < letter_count_ && !clash; ++j) {
      const int at = k + offsets_[j];
      clash = at >= 1 && at <= len && letters[at] != letters_[j];
    }
    if (!clash) return true;
  }
  return false;
}

}  // namespace lexivane::layout
