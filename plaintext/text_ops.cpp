/*
 * Fixed-width string helpers whose positions count from 1; Place keeps a line's length while Put
 * can lengthen it.
 */
#include "plaintext/text_ops.h"

#include <algorithm>

#include "data/settings.h"

namespace lexivane {

int TextLineLength() { return std::clamp(TextLine, 40, 120); }

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string Repeated(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

std::string Pad(const std::string& s, int n) {
  const int length = static_cast<int>(s.size());
  return length >= n ? s : s + Blanks(n - length);
}

std::string Centre(const std::string& s, int n) {
  const int length = static_cast<int>(s.size());
  if (length >= n) return s;
  // Centre("ab", 7) puts (7 - 2) / 2 = 2 blanks before it, then pads it to "  ab   ".
  return Pad(Blanks((n - length) / 2) + s, n);
}

void Put(const std::string& t, std::string& s, int p) {
  // A position past the end of s appends t, and one below 1 inserts at the front.
  const std::size_t at = static_cast<std::size_t>(std::clamp(p - 1, 0, static_cast<int>(s.size())));
  s.insert(at, t);
}

void Place(const std::string& t, std::string& s, int p) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Characters of t that fall outside s are dropped rather than growing it.
    const long at = static_cast<long>(p) - 1 + static_cast<long>(i);
    if (at >= 0 && at < static_cast<long>(s.size())) s[static_cast<std::size_t>(at)] = t[i];
  }
}

std::string Strip(const std::string& s) {
  // A string of only blanks, or an empty one, gives an empty result.
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

}  // namespace lexivane
