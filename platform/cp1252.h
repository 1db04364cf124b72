#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1252 is the one text encoding inside the program: a std::string
// holds one byte per character. Unicode appears only at the Qt edge.
namespace lexivane {

// Every byte maps to one UTF-16 unit; the five bytes Windows-1252 leaves
// undefined map to the C1 control of the same number, so they round-trip.
char16_t Cp1252ToUnicode(unsigned char byte);
std::u16string Cp1252ToUtf16(std::string_view bytes);
// For a text that joins a path or a message, which are UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);

// The byte for a UTF-16 unit, or nothing when Windows-1252 cannot hold it.
std::optional<unsigned char> UnicodeToCp1252(char16_t unit);

// Converts, stopping at the first character Windows-1252 cannot hold: its
// index is returned and `out` holds the bytes before it. Nothing is replaced.
std::optional<std::size_t> TryUtf16ToCp1252(std::u16string_view text, std::string& out);

// As TryUtf16ToCp1252, but an unmappable character raises an AppError.
std::string Utf16ToCp1252(std::u16string_view text);

// Case mapping by the letters of Windows-1252, accented ones included;
// ß and µ have no capital in the code page and stay.
unsigned char Cp1252Upper(unsigned char byte);
unsigned char Cp1252Lower(unsigned char byte);
std::string Cp1252UpperCase(std::string_view text);
std::string Cp1252LowerCase(std::string_view text);

}  // namespace lexivane
