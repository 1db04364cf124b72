#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

// "Trim" removes every character of code 32 or below from the ends.
std::string Trim(std::string_view s);
std::string_view TrimmedView(std::string_view s);  // the same, without a copy
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Splits file text into lines at LF, dropping a CR that ends a line, so CR LF
// and a lone LF both end a line. A final line ending adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);
// The same lines as views into `text`.
std::vector<std::string_view> SplitLineViews(std::string_view text);

// The line of `text` that starts at `start`, by the same rule: where its
// content ends and where the next line starts.
struct LineBounds {
  std::size_t content_end;
  std::size_t next;
};
LineBounds NextLine(std::string_view text, std::size_t start);

// Joins lines, each ending in CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

namespace detail {
// Looked up rather than compared: names are lowered byte by byte on every
// settings lookup, and a table costs no branch per byte.
inline constexpr auto kAsciiLower = [] {
  std::array<char, 256> table{};
  for (int i = 0; i < 256; ++i)
    table[static_cast<std::size_t>(i)] = static_cast<char>(i >= 'A' && i <= 'Z' ? i + 32 : i);
  return table;
}();
}  // namespace detail

// An ASCII letter in lower case; other bytes unchanged.
constexpr char AsciiLower(char c) { return detail::kAsciiLower[static_cast<unsigned char>(c)]; }

// Case-insensitive comparison of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Lowers only A..Z, so UTF-8 file names keep every other byte.
std::string AsciiLowerCase(std::string_view s);

}  // namespace lexivane
