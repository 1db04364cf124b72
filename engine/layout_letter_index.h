#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/puzzle_grid.h"

// Which words hold a letter, so the scan tries at a cell only the words
// that can cross it there, in the same order as the whole list.
namespace lexivane::layout {

using WordSet = std::array<std::uint64_t, (kMaxWords + 64) / 64>;

// Indexes the letters and lengths of words 1..count, at the start of a fill.
void IndexWordLetters(int count);

// The words holding the letter code with shortest..longest letters (as
// their lengths stood at the start of the fill); false when the code is not
// a byte.
bool WordsWithLetter(int letter, int shortest, int longest, WordSet& words);

// Calls visit(i) for each word of the set in increasing order until it
// returns true; tells whether it did.
template <typename Visit>
bool VisitWords(const WordSet& words, Visit visit) {
  for (std::size_t block = 0; block < words.size(); ++block) {
    std::uint64_t bits = words[block];
    while (bits != 0) {
      const int index = static_cast<int>(block * 64) + std::countr_zero(bits);
      if (visit(index)) return true;
      bits &= bits - 1;
    }
  }
  return false;
}

}  // namespace lexivane::layout
