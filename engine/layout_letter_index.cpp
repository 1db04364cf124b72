/*
 * Indexes words as bit sets over word numbers, by letter code, by length and by how far a letter
 * sits from each end, and answers each query by ANDing those sets block by block. The sets keep
 * the lengths words had at Build; the among set narrows the answer to the words a caller still
 * wants.
 */
#include "engine/layout_letter_index.h"

#include <algorithm>

namespace lexivane::layout {
namespace {

void Add(WordSet& words, int i) { words[i / 64] |= std::uint64_t{1} << (i % 64); }

}  // namespace

void LetterIndex::Build(const WordLengths& lengths, const WordLetterTable& letters, int count) {
  for (auto& words : with_letter_) words.fill(0);
  for (auto& words : up_to_length_) words.fill(0);
  slot_.fill(-1);
  positions_.clear();
  // Keep reads only these blocks: 130 words need bits up to 130, so 130 / 64 + 1 = 3 blocks.
  blocks_ = std::min<std::size_t>(std::max(count, 0) / 64 + 1, WordSet{}.size());
  for (int i = 1; i <= count; ++i) {
    const int len = lengths[i];
    if (len < 1 || len > kMaxWordLetters) continue;
    // A 5-letter word joins up_to_length_[5..30], so a length range is one of these sets minus
    // another.
    for (int n = len; n <= kMaxWordLetters; ++n) Add(up_to_length_[n], i);
    for (int k = 1; k <= len; ++k) {
      const int letter = letters[i][k];
      if (letter < 0 || letter > 255) continue;
      Add(with_letter_[letter], i);
      if (slot_[letter] < 0) {
        slot_[letter] = static_cast<std::int16_t>(positions_.size());
        positions_.emplace_back();
      }
      LetterPlaces& at = positions_[slot_[letter]];
      at.at_position[i] |= std::uint32_t{1} << k;
      // 'A' in 'CAT' goes to from_start[2] and from_end[1]; the pass below widens these exact
      // spots to "within".
      Add(at.from_start[k], i);
      Add(at.from_end[len - k], i);
    }
  }
  // Within n letters takes in everything within n - 1.
  for (LetterPlaces& at : positions_) {
    // Rising n makes the OR cumulative, as from_start[n - 1] has already taken in every lower set
    // by then.
    for (int n = 1; n <= kMaxWordLetters + 1; ++n) {
      for (std::size_t block = 0; block < at.from_start[n].size(); ++block) {
        at.from_start[n][block] |= at.from_start[n - 1][block];
        at.from_end[n][block] |= at.from_end[n - 1][block];
      }
    }
  }
}

template <typename... Sets>
void LetterIndex::Keep(int shortest, int longest, const WordSet& among, WordSet& words,
                       const Sets&... sets) const {
  words.fill(0);
  longest = std::min(longest, kMaxWordLetters);
  shortest = std::max(shortest, 1);
  if (shortest > longest) return;
  const WordSet& up_to_longest = up_to_length_[longest];
  const WordSet& too_short = up_to_length_[shortest - 1];
  for (std::size_t block = 0; block < blocks_; ++block) {
    const std::uint64_t fitting = among[block] & up_to_longest[block] & ~too_short[block];
    // A left fold: with no further sets this is just fitting.
    words[block] = (fitting & ... & sets[block]);
  }
}

bool LetterIndex::WordsWithLetter(int letter, int shortest, int longest, const WordSet& among,
                                  WordSet& words) const {
  if (letter < 0 || letter > 255) return false;
  Keep(shortest, longest, among, words, with_letter_[letter]);
  return true;
}

bool LetterIndex::WordsWithLetterWithin(int letter, int shortest, int longest, int last_position,
                                        int most_after, const WordSet& among,
                                        WordSet& words) const {
  if (letter < 0 || letter > 255) return false;
  // A code no word holds gives an empty set, still answered with true.
  if (slot_[letter] < 0) {
    words.fill(0);
    return true;
  }
  const LetterPlaces& at = positions_[slot_[letter]];
  last_position = std::clamp(last_position, 0, kMaxWordLetters + 1);
  most_after = std::clamp(most_after, 0, kMaxWordLetters + 1);
  Keep(shortest, longest, among, words, at.from_start[last_position], at.from_end[most_after]);
  return true;
}

}  // namespace lexivane::layout
