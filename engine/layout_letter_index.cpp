#include "engine/layout_letter_index.h"

#include <algorithm>

namespace lexivane::layout {
namespace {

std::array<WordSet, 256> words_with_letter;
// Words of at most n letters, n = 0..30.
std::array<WordSet, kMaxWordLetters + 1> words_up_to_length;

void Add(WordSet& words, int i) { words[i / 64] |= std::uint64_t{1} << (i % 64); }

}  // namespace

void IndexWordLetters(int count) {
  for (auto& words : words_with_letter) words.fill(0);
  for (auto& words : words_up_to_length) words.fill(0);
  for (int i = 1; i <= count; ++i) {
    const int len = PuzWordLen[i];
    if (len < 1 || len > kMaxWordLetters) continue;
    for (int n = len; n <= kMaxWordLetters; ++n) Add(words_up_to_length[n], i);
    for (int k = 1; k <= len; ++k) {
      const int letter = PuzWordLetters[i][k];
      if (letter >= 0 && letter <= 255) Add(words_with_letter[letter], i);
    }
  }
}

bool WordsWithLetter(int letter, int shortest, int longest, WordSet& words) {
  if (letter < 0 || letter > 255) return false;
  longest = std::min(longest, kMaxWordLetters);
  shortest = std::max(shortest, 1);
  for (std::size_t block = 0; block < words.size(); ++block) {
    words[block] = 0;
    if (shortest > longest) continue;
    words[block] = words_with_letter[letter][block] & words_up_to_length[longest][block] &
                   ~words_up_to_length[shortest - 1][block];
  }
  return true;
}

}  // namespace lexivane::layout
