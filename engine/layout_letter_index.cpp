#include "engine/layout_letter_index.h"

#include <algorithm>

namespace lexivane::layout {
namespace {

void Add(WordSet& words, int i) { words[i / 64] |= std::uint64_t{1} << (i % 64); }

}  // namespace

void LetterIndex::Build(const WordLengths& lengths, const WordLetterTable& letters,
                        int count) {
  for (auto& words : with_letter_) words.fill(0);
  for (auto& words : up_to_length_) words.fill(0);
  slot_.fill(-1);
  positions_.clear();
  for (int i = 1; i <= count; ++i) {
    const int len = lengths[i];
    if (len < 1 || len > kMaxWordLetters) continue;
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
      Add(at.from_start[k], i);
      Add(at.from_end[len - k], i);
    }
  }
  // Within n letters takes in everything within n - 1.
  for (LetterPlaces& at : positions_) {
    for (int n = 1; n <= kMaxWordLetters + 1; ++n) {
      for (std::size_t block = 0; block < at.from_start[n].size(); ++block) {
        at.from_start[n][block] |= at.from_start[n - 1][block];
        at.from_end[n][block] |= at.from_end[n - 1][block];
      }
    }
  }
}

void LetterIndex::KeepLetterWithin(int letter, int last_position, int most_after,
                                   WordSet& words) const {
  if (letter < 0 || letter > 255 || slot_[letter] < 0) {
    words.fill(0);
    return;
  }
  const LetterPlaces& at = positions_[slot_[letter]];
  last_position = std::clamp(last_position, 0, kMaxWordLetters + 1);
  most_after = std::clamp(most_after, 0, kMaxWordLetters + 1);
  for (std::size_t block = 0; block < words.size(); ++block) {
    words[block] &= at.from_start[last_position][block] & at.from_end[most_after][block];
  }
}

bool LetterIndex::WordsWithLetter(int letter, int shortest, int longest,
                                  WordSet& words) const {
  if (letter < 0 || letter > 255) return false;
  longest = std::min(longest, kMaxWordLetters);
  shortest = std::max(shortest, 1);
  for (std::size_t block = 0; block < words.size(); ++block) {
    words[block] = 0;
    if (shortest > longest) continue;
    words[block] = with_letter_[letter][block] & up_to_length_[longest][block] &
                   ~up_to_length_[shortest - 1][block];
  }
  return true;
}

}  // namespace lexivane::layout
