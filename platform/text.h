#pragma once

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

// Joins lines, each ending in CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// An ASCII letter in lower case; other bytes unchanged.
constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Case-insensitive comparison of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Lowers only A..Z, so UTF-8 file names keep every other byte.
std::string AsciiLowerCase(std::string_view s);

}  // namespace lexivane
