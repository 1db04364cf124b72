/*
 * Turns colour text from tip markup into TColor values, and TColor values into the QColors shown
 * on screen. A name is matched case-insensitively against a fixed table and is otherwise read as
 * an integer. ParseColor adds the "#RRGGBB" form and names written without their "cl" prefix, and
 * it turns an AppError into clNone. Scheme colours carry 0xFF in the top byte and an index in the
 * low byte, and ColorToQColor resolves that index through a palette.
 */
#include "tips/tip_colors.h"

#include "platform/cp1252.h"
#include "platform/errors.h"
#include "tips/int_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lexivane {
namespace {

// Scheme(13) gives 0xFF00000D; ColorToQColor sees the full top byte and looks up index 13 in
// RoleOfScheme.
constexpr TColor Scheme(int index) {
  return static_cast<TColor>(0xFF000000u | static_cast<std::uint32_t>(index));
}

struct NamedColor {
  std::string_view name;
  TColor color;
};

// ColorFromName searches this table in order, so the first entry whose lowered name matches wins.
// Plain entries are in 0x00BBGGRR order, so clRed is 0x0000FF.
constexpr std::array<NamedColor, 51> kNamedColors{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", RGBColor(192, 220, 192)},
    {"clSkyBlue", RGBColor(166, 202, 240)},
    {"clCream", RGBColor(255, 251, 240)},
    {"clMedGray", RGBColor(160, 160, 164)},
    {"clActiveBorder", Scheme(10)},
    {"clActiveCaption", Scheme(2)},
    {"clAppWorkSpace", Scheme(12)},
    {"clBackground", Scheme(1)},
    {"clBtnFace", Scheme(15)},
    {"clBtnHighlight", Scheme(20)},
    {"clBtnShadow", Scheme(16)},
    {"clBtnText", Scheme(18)},
    {"clCaptionText", Scheme(9)},
    {"clGradientActiveCaption", Scheme(27)},
    {"clGradientInactiveCaption", Scheme(28)},
    {"clGrayText", Scheme(17)},
    {"clHighlight", Scheme(13)},
    {"clHighlightText", Scheme(14)},
    {"clHotLight", Scheme(26)},
    {"clInactiveBorder", Scheme(11)},
    {"clInactiveCaption", Scheme(3)},
    {"clInactiveCaptionText", Scheme(19)},
    {"clInfoBk", Scheme(24)},
    {"clInfoText", Scheme(23)},
    {"clMenu", Scheme(4)},
    {"clMenuBar", Scheme(30)},
    {"clMenuHighlight", Scheme(29)},
    {"clMenuText", Scheme(7)},
    {"clScrollBar", Scheme(0)},
    {"cl3DDkShadow", Scheme(21)},
    {"cl3DLight", Scheme(22)},
    {"clWindow", Scheme(5)},
    {"clWindowFrame", Scheme(6)},
    {"clDefault", clDefault},
    {"clNone", clNone},
}};

struct SchemeRole {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// The palette colour that plays the part of each scheme colour, by index.
std::optional<SchemeRole> RoleOfScheme(int index) {
  constexpr auto A = QPalette::Active;
  constexpr auto I = QPalette::Inactive;
  constexpr auto D = QPalette::Disabled;
  switch (index) {
    case 0: return SchemeRole{A, QPalette::Button};
    case 1: return SchemeRole{A, QPalette::Window};
    case 2: return SchemeRole{A, QPalette::Highlight};
    case 3: return SchemeRole{I, QPalette::Highlight};
    case 4: return SchemeRole{A, QPalette::Window};
    case 5: return SchemeRole{A, QPalette::Base};
    case 6: return SchemeRole{A, QPalette::Shadow};
    case 7: return SchemeRole{A, QPalette::WindowText};
    case 8: return SchemeRole{A, QPalette::Text};
    case 9: return SchemeRole{A, QPalette::HighlightedText};
    case 10: return SchemeRole{A, QPalette::Window};
    case 11: return SchemeRole{I, QPalette::Window};
    case 12: return SchemeRole{A, QPalette::Dark};
    case 13: return SchemeRole{A, QPalette::Highlight};
    case 14: return SchemeRole{A, QPalette::HighlightedText};
    case 15: return SchemeRole{A, QPalette::Button};
    case 16: return SchemeRole{A, QPalette::Dark};
    case 17: return SchemeRole{D, QPalette::Text};
    case 18: return SchemeRole{A, QPalette::ButtonText};
    case 19: return SchemeRole{I, QPalette::HighlightedText};
    case 20: return SchemeRole{A, QPalette::Light};
    case 21: return SchemeRole{A, QPalette::Shadow};
    case 22: return SchemeRole{A, QPalette::Midlight};
    case 23: return SchemeRole{A, QPalette::ToolTipText};
    case 24: return SchemeRole{A, QPalette::ToolTipBase};
    case 26: return SchemeRole{A, QPalette::Link};
    case 27: return SchemeRole{A, QPalette::Highlight};
    case 28: return SchemeRole{I, QPalette::Highlight};
    case 29: return SchemeRole{A, QPalette::Highlight};
    case 30: return SchemeRole{A, QPalette::Window};
    default: return std::nullopt;
  }
}

}  // namespace

// Both sides are lowered by the Windows-1252 rules on every comparison, so "CLRED" finds clRed.
// The color argument is written only when a name matches.
bool ColorFromName(const std::string& name, TColor& color) {
  const std::string wanted = Cp1252LowerCase(name);
  for (const NamedColor& named : kNamedColors) {
    if (Cp1252LowerCase(named.name) == wanted) {
      color = named.color;
      return true;
    }
  }
  return false;
}

TColor StringToColor(const std::string& text) {
  TColor color = clNone;
  if (ColorFromName(text, color)) return color;
  // When the text is not a name, StrToInt either gives a number, which is used as the colour value
  // as it stands, or raises an AppError.
  return StrToInt(text);
}

int HexPairToByte(const std::string& pair) {
  // The "$" makes TryStrToInt read the text as hexadecimal, so "1F" gives 31; an empty or
  // non-hexadecimal pair gives 255.
  const std::optional<std::int32_t> value = TryStrToInt("$" + pair);
  return value ? *value : 255;
}

TColor ParseColor(const std::string& value) {
  // A value of one character or less is never a colour, so a lone "#" or "c" gives clNone.
  if (value.size() <= 1) return clNone;
  try {
    if (value[0] == '#') {
      // Each pair is at most two characters from its start and is empty past the end. So "#F0"
      // reads red as 240, and green and blue as 255.
      auto pair = [&](std::size_t from) {
        return HexPairToByte(from < value.size() ? value.substr(from, 2) : "");
      };
      return RGBColor(pair(1), pair(3), pair(5));
    }
    // A leading "c" is taken as a full name such as "clRed"; anything else gets the prefix, so
    // "Red" becomes "clRed".
    if (value[0] == 'c') return StringToColor(value);
    return StringToColor("cl" + value);
  } catch (const AppError&) {
    return clNone;
  }
}

QColor ColorToQColor(TColor color, const QPalette& palette) {
  if (color == clNone || color == clDefault) return QColor();
  const auto bits = static_cast<std::uint32_t>(color);
  // A full top byte marks a scheme colour; clNone and clDefault were handled above, and any other
  // value is read from its three low bytes.
  if ((bits & 0xFF000000u) == 0xFF000000u) {
    const std::optional<SchemeRole> scheme = RoleOfScheme(static_cast<int>(bits & 0xFFu));
    return scheme ? palette.color(scheme->group, scheme->role) : QColor();
  }
  // The low byte is red, so 0x0000FF (clRed) gives QColor(255, 0, 0); the top byte is ignored
  // here.
  return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

}  // namespace lexivane
