#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>
#include <string>

// Colours as the tip markup names them: 0x00BBGGRR for a plain colour,
// 0xFF0000nn for a colour of the desktop scheme, and two special values.
namespace lexivane {

using TColor = std::int32_t;

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008u);

constexpr TColor RGBColor(int red, int green, int blue) {
  return (blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF);
}

// One of the fifty-one colour names ("clRed", any case), else nothing.
bool ColorFromName(const std::string& name, TColor& color);

// A colour name or an integer (decimal, "$" or "0x" hexadecimal); raises an
// AppError for anything else.
TColor StringToColor(const std::string& text);

// "$" followed by the text read as hexadecimal, 255 when that is no number.
int HexPairToByte(const std::string& pair);

// The colour of a FONT color attribute; clNone for anything unreadable.
TColor ParseColor(const std::string& value);

// The colour on screen: scheme colours come from the palette; clNone and
// clDefault give an invalid QColor, as they stand for no colour of their own.
QColor ColorToQColor(TColor color, const QPalette& palette);

}  // namespace lexivane
