/*
 * Picks out the blank-separated word at a character position by joining the part before the
 * position with the part after it and trimming the result.
 */
#include "tips/word_at.h"

#include <algorithm>

namespace lexivane {

std::string WordAt(const std::string& text, int index) {
  const std::size_t at = std::min(static_cast<std::size_t>(std::max(index, 0)), text.size());
  // The leftward search starts one before the position, so in "ab cd" index 2, the blank, gives
  // "ab" and index 3 gives "cd"; index 0 skips it.
  const std::size_t last_blank = text.rfind(' ', at == 0 ? std::string::npos : at - 1);
  const std::size_t left_start = (at == 0 || last_blank == std::string::npos) ? 0 : last_blank + 1;
  const std::size_t next_blank = text.find(' ', at);
  const std::size_t right_end = next_blank == std::string::npos ? text.size() : next_blank;
  std::string word = text.substr(left_start, at - left_start) + text.substr(at, right_end - at);
  auto kept = [](char c) { return static_cast<unsigned char>(c) > ' '; };
  word.erase(word.begin(), std::find_if(word.begin(), word.end(), kept));
  word.erase(std::find_if(word.rbegin(), word.rend(), kept).base(), word.end());
  return word;
}

}  // namespace lexivane
