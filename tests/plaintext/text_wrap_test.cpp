#include <string>

#include "tests/plaintext/text_fixture.h"

namespace lexivane::test {
namespace {

struct WrapCase {
  const char* name;
  int width;
  std::string text;
  std::string line;
  std::string rest;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class TextWrapLineTest : public TextRenderingTest,
                         public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrapLineTest, CutsOneLine) {
  const WrapCase& c = GetParam();
  TextWrapWidth = c.width;
  TextRest = c.text;
  TextWrapLine();
  EXPECT_EQ(TextLineOut, c.line);
  EXPECT_EQ(TextRest, c.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapLineTest,
    ::testing::Values(
        WrapCase{"ShortTextStays", 10, "short", "short", ""},
        WrapCase{"TrailingBlanksDropped", 10, "abc   ", "abc", ""},
        WrapCase{"ExactlyTheWidthStays", 10, "abcde fghi", "abcde fghi", ""},
        WrapCase{"OneMoreBreaksAtBlank", 10, "abcde fghij", "abcde", "fghij"},
        WrapCase{"CutLineIsBelowWidth", 10, "abc defgh ij", "abc defgh", "ij"},
        // A cut line never reaches the width, even when a word would fit it.
        WrapCase{"WordEndingAtWidthMoves", 10, "abc defghi jk", "abc", "defghi jk"},
        WrapCase{"BlanksBeforeRestDropped", 10, "abcd   efghijk", "abcd", "efghijk"},
        WrapCase{"LongWordCutOneShort", 10, "abcdefghijkl", "abcdefghi", "jkl"},
        WrapCase{"IndentedLongWordKeepsIndent", 10, "    abcdefghijkl", "    abcde",
                 "fghijkl"},
        WrapCase{"SubTagsDropped", 10, "H<sub>2</sub>O", "H2O", ""},
        WrapCase{"SupTagsDropped", 20, "a<sup>2</sup>+b<sup>2</sup>", "a2+b2", ""},
        WrapCase{"UnclosedTagDropped", 10, "x<sub>2", "x2", ""},
        // The width counts the text without its tags.
        WrapCase{"TagsDroppedBeforeMeasuring", 10, "aa<sub>b</sub> cc dd", "aab cc dd", ""},
        WrapCase{"LeadingTagKeepsItsKind", 40, "<sub>x</sub> y<sub>z</sub> w<sup>2</sup>",
                 "<sub>x</sub> y<sub>z</sub> w2", ""},
        WrapCase{"TagMatchIsCaseSensitive", 20, "a<SUB>b</SUB>", "a<SUB>b</SUB>", ""},
        WrapCase{"EmptyText", 10, "", "", ""},
        // Narrower widths are read as 8, so every cut makes progress.
        WrapCase{"WidthBelowEightReadAsEight", 0, "    abcdefghijkl", "    abc", "defghijkl"}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lexivane::test
