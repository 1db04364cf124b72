/*
 * Checks how colour text becomes a colour. It covers names with or without the cl prefix and in
 * any case, and #RRGGBB hex where a bad pair reads as 255. It compares the stricter ParseColor
 * with StringToColor, and checks that scheme colours are looked up in a palette while plain
 * colours pass through.
 */
#include "tips/tip_colors.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(ParseColorTest, Values) {
  struct Case {
    std::string value;
    TColor color;
  } cases[] = {
      {"red", clRed},          {"RED", clRed},          {"clred", clRed},       {"cyan", clNone},
      {"#FF0000", clRed},      {"#00ff00", clLime},     {"#F", RGBColor(15, 255, 255)},
      {"#GG0000", RGBColor(255, 0, 0)},                 {"#", clNone},          {"", clNone},
      {"$FF0000", clNone},     {"c255", clNone},        {"clMoneyGreen", RGBColor(192, 220, 192)},
      {"SkyBlue", RGBColor(166, 202, 240)},             {"Default", clDefault}, {"cl3DLight", static_cast<TColor>(0xFF000016u)},
  };
  // Worked: '#F' reads its pairs as F, empty and empty, giving 15, 255, 255; '#GG0000' reads GG as
  // 255.
  for (const Case& c : cases) EXPECT_EQ(ParseColor(c.value), c.color) << c.value;
}

TEST(ParseColorTest, NumbersAfterAPrefix) {
  // "cl" goes in front of anything not starting with a lower-case c.
  EXPECT_EQ(ParseColor("255"), clNone);
  // StringToColor also accepts a number or a '$' hex value, where ParseColor finds no colour.
  EXPECT_EQ(StringToColor("255"), clRed);
  EXPECT_EQ(StringToColor("$FF0000"), clBlue);
}

TEST(HexPairToByteTest, HexOrTwoHundredFiftyFive) {
  EXPECT_EQ(HexPairToByte("7f"), 127);
  EXPECT_EQ(HexPairToByte("F"), 15);
  EXPECT_EQ(HexPairToByte(""), 255);
  EXPECT_EQ(HexPairToByte("zz"), 255);
  // A sign is not a hex digit, so -1 gives 255 as well.
  EXPECT_EQ(HexPairToByte("-1"), 255);
}

TEST(ColorToQColorTest, SchemeColoursComeFromThePalette) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Active, QPalette::Highlight, QColor(1, 2, 3));
  palette.setColor(QPalette::Active, QPalette::Base, QColor(4, 5, 6));
  TColor highlight = clNone;
  TColor window = clNone;
  ASSERT_TRUE(ColorFromName("clHighlight", highlight));
  ASSERT_TRUE(ColorFromName("CLWINDOW", window));
  // Scheme colours map to the active palette's roles: highlight to Highlight, window to Base.
  EXPECT_EQ(ColorToQColor(highlight, palette), QColor(1, 2, 3));
  EXPECT_EQ(ColorToQColor(window, palette), QColor(4, 5, 6));
  EXPECT_EQ(ColorToQColor(RGBColor(10, 20, 30), palette), QColor(10, 20, 30));
  EXPECT_FALSE(ColorToQColor(clNone, palette).isValid());
  EXPECT_FALSE(ColorToQColor(static_cast<TColor>(0xFF0000FFu), palette).isValid());
}

}  // namespace
}  // namespace lexivane
