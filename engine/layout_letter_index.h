#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/puzzle_grid.h"

// Which words hold a letter, and where, so the scan tries at a cell only the
// words that can cross it there, in the same order as the whole list.
namespace lexivane::layout {

using WordSet = std::array<std::uint64_t, (kMaxWords + 64) / 64>;
using WordLengths = std::array<int, kMaxWords + 1>;
using WordLetterTable = std::array<std::array<int, kMaxWordLetters + 1>, kMaxWords + 1>;

class LetterIndex {
 public:
  // Indexes the letters and lengths of words 1..count.
  void Build(const WordLengths& lengths, const WordLetterTable& letters, int count);

  // The words of "among" holding the letter code with shortest..longest
  // letters (as their lengths stood when indexed); false when the code is
  // not a byte.
  bool WordsWithLetter(int letter, int shortest, int longest, const WordSet& among,
                       WordSet& words) const;

  // The same, keeping only the words that hold the letter at some position
  // up to last_position, and at some position with at most most_after
  // letters after it.
  bool WordsWithLetterWithin(int letter, int shortest, int longest, int last_position,
                             int most_after, const WordSet& among, WordSet& words) const;

  // Per word, bit k set when its letter k is the letter code; null when no
  // word holds it.
  const std::uint32_t* PositionsOf(int letter) const {
    if (letter < 0 || letter > 255 || slot_[letter] < 0) return nullptr;
    return positions_[slot_[letter]].at_position.data();
  }

 private:
  std::array<WordSet, 256> with_letter_{};
  // Words of at most n letters, n = 0..30.
  std::array<WordSet, kMaxWordLetters + 1> up_to_length_{};
  std::array<std::int16_t, 256> slot_{};
  // Per letter code that occurs: where it sits in each word, and the words
  // holding it within n letters of their start (of their end), n = 0..31.
  struct LetterPlaces {
    std::array<std::uint32_t, kMaxWords + 1> at_position{};
    std::array<WordSet, kMaxWordLetters + 2> from_start{};
    std::array<WordSet, kMaxWordLetters + 2> from_end{};
  };
  std::vector<LetterPlaces> positions_;
  // Blocks of WordSet that can hold an indexed word.
  std::size_t blocks_ = 0;

  // words := among & the words of shortest..longest letters & (each of the
  // further sets), block by block; the blocks past the indexed words stay 0.
  template <typename... Sets>
  void Keep(int shortest, int longest, const WordSet& among, WordSet& words,
            const Sets&... sets) const;
};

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
