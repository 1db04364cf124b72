/*
 * Parses integer text digit by digit into a 64-bit value, so that overflow is caught before it
 * could wrap. StrToInt turns a refusal into an AppError naming the text.
 */
#include "tips/int_text.h"

#include "platform/cp1252.h"
#include "platform/errors.h"

#include <cstddef>

namespace lexivane {
namespace {

int DigitValue(char c, int base) {
  // 99 marks a non-digit and lies above any base, so one comparison rejects both it and a digit
  // too big for the base, such as 'a' in decimal.
  int value = 99;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  // The sign comes before the "$" or "0x" prefix, so "-$10" gives -16.
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  int base = 10;
  if (at < text.size() && text[at] == '$') {
    base = 16;
    ++at;
  } else if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
    base = 16;
    at += 2;
  }
  // Empty text, blanks only, or a sign or prefix without digits is refused.
  if (at == text.size()) return std::nullopt;
  // Hexadecimal may fill all 32 bits, as colour values do; decimal stays signed.
  const std::int64_t limit = base == 16 ? 0xFFFFFFFFLL : 0x80000000LL;
  std::int64_t value = 0;
  for (; at < text.size(); ++at) {
    const int digit = DigitValue(text[at], base);
    if (digit < 0) return std::nullopt;
    value = value * base + digit;
    if (value > limit) return std::nullopt;
  }
  // Decimal allows 2147483648 only when negated: "-2147483648" is accepted and "2147483648"
  // refused.
  if (base == 10 && !negative && value == limit) return std::nullopt;
  if (negative) value = -value;
  // The cast through 32 unsigned bits makes hexadecimal above 0x7FFFFFFF negative: "$FFFFFFFF"
  // gives -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int32_t StrToInt(const std::string& text) {
  const std::optional<std::int32_t> value = TryStrToInt(text);
  if (!value) throw AppError("'" + Cp1252ToUtf8(text) + "' is not a valid integer value");
  return *value;
}

}  // namespace lexivane
