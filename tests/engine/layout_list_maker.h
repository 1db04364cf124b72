#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane::test {

// Letters about as often as in English words.
constexpr std::string_view kLetters = "EEEEEAAAARRRIIIOOOTTTNNSSLCUDPMHGBFYWKVXZJQ";

// A fixed generator of word lists: mostly 3..9 letters from a skewed
// alphabet, now and then a word that can never be placed or a repeat.
class ListMaker {
 public:
  explicit ListMaker(std::uint32_t seed, std::string_view letters = kLetters)
      : letters_(letters), state_(seed * 2654435761u + 1) {}

  int Between(int low, int high) { return low + static_cast<int>(Next() % (high - low + 1)); }

  std::vector<std::string> Words(int count) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
      const int kind = Between(1, 40);
      if (kind == 1 && !words.empty()) {
        words.push_back(words[Next() % words.size()]);
        continue;
      }
      const int len = kind == 2 ? 1 : kind == 3 ? Between(20, 32) : Between(2, 9);
      std::string word;
      for (int k = 0; k < len; ++k) word.push_back(letters_[Next() % letters_.size()]);
      words.push_back(word);
    }
    return words;
  }

 private:
  std::uint32_t Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 9;
  }

  std::string_view letters_;
  std::uint32_t state_;
};

}  // namespace lexivane::test
