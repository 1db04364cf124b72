/*
 * Converts Windows-1252 bytes to and from Unicode (UTF-16 and UTF-8) and maps letter case byte by
 * byte. Only bytes 0x80..0x9F need kHighControls in either direction. Every other byte is its own
 * code point, so decoding is a lookup or a cast, and encoding is a range test and then a scan of
 * 32 entries. Case mapping shifts plain letters by 0x20 and takes the other letters from
 * kExtraCasePairs.
 */
#include "platform/cp1252.h"

#include "platform/errors.h"

#include <array>

namespace lexivane {
namespace {

// Bytes 0x80..0x9F; every other byte equals its Unicode code point.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Pairs of (capital, small) outside the plain ranges.
constexpr std::array<std::array<unsigned char, 2>, 4> kExtraCasePairs = {{
    {0x8A, 0x9A},  // Š š
    {0x8C, 0x9C},  // Œ œ
    {0x8E, 0x9E},  // Ž ž
    {0x9F, 0xFF},  // Ÿ ÿ
}};

// Small letters sit 0x20 above their capitals; 0xF7 lies between them and is no letter, and 0xFF
// is left to kExtraCasePairs.
bool IsPlainSmall(unsigned char b) {
  return (b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7);
}

bool IsPlainCapital(unsigned char b) {
  return (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
}

}  // namespace

char16_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

std::u16string Cp1252ToUtf16(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (char c : bytes) out.push_back(Cp1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  // Every byte needs at most two UTF-8 bytes unless its unit is 0x800 or more, which only table
  // entries can be; those grow the string past this reserve.
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const char16_t unit = Cp1252ToUnicode(static_cast<unsigned char>(c));
    if (unit < 0x80) {
      out.push_back(static_cast<char>(unit));
    } else if (unit < 0x800) {
      // For example, byte 0xE9 gives unit 0xE9: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
      out.push_back(static_cast<char>(0xC0 | (unit >> 6)));
      out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    } else {
      // A char16_t is at most 0xFFFF, so three bytes hold any unit that reaches here.
      out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
      out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    }
  }
  return out;
}

std::optional<unsigned char> UnicodeToCp1252(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<unsigned char>(unit);
  // Units 0x80..0x9F, and any above 0xFF, map back only through the table; the byte is 0x80 plus
  // the index of the matching entry.
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == unit) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::optional<std::size_t> TryUtf16ToCp1252(std::u16string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = UnicodeToCp1252(text[i]);
    if (!byte) return i;
    out.push_back(static_cast<char>(*byte));
  }
  return std::nullopt;
}

std::string Utf16ToCp1252(std::u16string_view text) {
  std::string out;
  // The index from TryUtf16ToCp1252 counts from zero, while the message counts from one.
  if (auto bad = TryUtf16ToCp1252(text, out))
    throw AppError("The character at position " + std::to_string(*bad + 1) +
                   " cannot be stored in a Windows-1252 text");
  return out;
}

unsigned char Cp1252Upper(unsigned char b) {
  // For example, 0xE9 - 0x20 = 0xC9; small letters whose capital is not 0x20 below are found as
  // the second entry of a kExtraCasePairs pair.
  if (IsPlainSmall(b)) return static_cast<unsigned char>(b - 0x20);
  for (const auto& pair : kExtraCasePairs)
    if (pair[1] == b) return pair[0];
  return b;
}

unsigned char Cp1252Lower(unsigned char b) {
  if (IsPlainCapital(b)) return static_cast<unsigned char>(b + 0x20);
  for (const auto& pair : kExtraCasePairs)
    if (pair[0] == b) return pair[1];
  return b;
}

std::string Cp1252UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(Cp1252Upper(static_cast<unsigned char>(c)));
  return out;
}

std::string Cp1252LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(Cp1252Lower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace lexivane
