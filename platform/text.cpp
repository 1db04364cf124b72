/*
 * Trims bytes of code 32 or below, cuts text into lines, and compares or lowers ASCII letters
 * through the shared table. NextLine holds the one line rule: SplitLineViews walks it and
 * SplitLines copies its views.
 */
#include "platform/text.h"

namespace lexivane {
namespace {

// Unsigned, so UTF-8 bytes of 128 and above are never trimmed.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

std::string TrimLeft(std::string_view s) {
  std::size_t first = 0;
  while (first < s.size() && IsTrimmed(s[first])) ++first;
  return std::string(s.substr(first));
}

std::string TrimRight(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && IsTrimmed(s[end - 1])) --end;
  return std::string(s.substr(0, end));
}

std::string_view TrimmedView(std::string_view s) {
  // Most texts have nothing to trim; that is seen from their two ends.
  if (s.empty() || (!IsTrimmed(s.front()) && !IsTrimmed(s.back()))) return s;
  std::size_t first = 0;
  // The end is found first, so an all-blank text drops end to 0 and the start loop never runs.
  std::size_t end = s.size();
  while (end > 0 && IsTrimmed(s[end - 1])) --end;
  while (first < end && IsTrimmed(s[first])) ++first;
  return {s.data() + first, end - first};
}

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }

LineBounds NextLine(std::string_view text, std::size_t start) {
  const std::size_t lf = text.find('\n', start);
  // No LF: the rest is the last line, and nothing follows it.
  if (lf == std::string_view::npos) return {text.size(), text.size()};
  // Only a CR inside this line counts; for "x\r\ny" from 0, lf is 2 and the result is {1, 3}.
  const bool cr = lf > start && text[lf - 1] == '\r';
  return {cr ? lf - 1 : lf, lf + 1};
}

std::vector<std::string_view> SplitLineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  // A final line ending leaves start at the size, adding no empty line; empty text gives none.
  for (std::size_t start = 0; start < text.size();) {
    const LineBounds line = NextLine(text, start);
    lines.push_back(text.substr(start, line.content_end - start));
    start = line.next;
  }
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
  const std::vector<std::string_view> views = SplitLineViews(text);
  return {views.begin(), views.end()};
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a == b) return true;  // the usual case, and one memcmp
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

std::string AsciiLowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

}  // namespace lexivane
