#include "platform/cp1252.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(Cp1252, EveryByteSurvivesTheTripThroughUtf16) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::u16string wide = Cp1252ToUtf16(all);
  ASSERT_EQ(wide.size(), 256u);
  EXPECT_EQ(wide[0x80], u'€');
  EXPECT_EQ(wide[0x9F], u'Ÿ');
  EXPECT_EQ(wide[0xE9], u'é');
  EXPECT_EQ(Utf16ToCp1252(wide), all);
}

TEST(Cp1252, AnUnmappableCharacterIsReportedNotReplaced) {
  std::string out;
  auto bad = TryUtf16ToCp1252(u"ab\u0100c", out);
  ASSERT_TRUE(bad.has_value());
  EXPECT_EQ(*bad, 2u);
  EXPECT_EQ(out, "ab");
  EXPECT_THROW(Utf16ToCp1252(u"\u4e2d"), AppError);
  EXPECT_FALSE(TryUtf16ToCp1252(u"caf\u00e9 \u20ac", out).has_value());
  EXPECT_EQ(out, "caf\xE9 \x80");
}

TEST(Cp1252, ATextJoinsAPathOrAMessageAsUtf8) {
  const struct {
    const char* cp1252;
    const char* utf8;
  } cases[] = {{"plain", "plain"},
               {"caf\xE9", "café"},
               {"\x80 \x9F", "€ Ÿ"},    // from the bytes above 0x7F that are not Latin-1
               {"\x81", "\xC2\x81"},  // an undefined byte keeps its C1 control
               {"\xFF", "ÿ"}};
  for (const auto& c : cases) EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
}

TEST(Cp1252, UpperCasingFollowsTheCodePagesLetters) {
  struct Case {
    const char* small;
    const char* capital;
  };
  const Case cases[] = {
      {"abc xyz", "ABC XYZ"},
      {"\xE9t\xE9", "\xC9T\xC9"},    // été
      {"\xFF", "\x9F"},              // ÿ -> Ÿ
      {"\x9A\x9C\x9E", "\x8A\x8C\x8E"},  // š œ ž
      {"\xE0\xFE", "\xC0\xDE"},      // à þ
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1252UpperCase(c.small), c.capital) << c.small;
    EXPECT_EQ(Cp1252LowerCase(c.capital), c.small) << c.capital;
  }
}

TEST(Cp1252, LettersWithoutACapitalAndNonLettersStay) {
  // ß and µ have no capital in the code page; ÷ and × are not letters.
  EXPECT_EQ(Cp1252UpperCase("\xDF\xB5\xF7 1-9"), "\xDF\xB5\xF7 1-9");
  EXPECT_EQ(Cp1252LowerCase("\xD7"), "\xD7");
}

}  // namespace
}  // namespace lexivane
