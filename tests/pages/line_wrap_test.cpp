#include "pages/line_wrap.h"

#include <gtest/gtest.h>

#include "pages/markup.h"
#include "platform/text.h"

namespace lexivane {
namespace {

// Every character, tags included, an eighth of an inch wide: a binary
// fraction, so "exactly as wide as the column" compares exactly.
constexpr double kCharWidth = 0.125;
double Monospace(std::string_view s) { return kCharWidth * static_cast<double>(s.size()); }

WrappedLine Wrap(std::string_view text, double columnChars) {
  return WrapNextLine(text, columnChars * kCharWidth, Monospace);
}

struct WrapCase {
  std::string text;
  double column;  // in characters
  std::string line;
  std::string rest;
};

void ExpectWraps(const std::vector<WrapCase>& cases) {
  for (const WrapCase& c : cases) {
    const WrappedLine w = Wrap(c.text, c.column);
    EXPECT_EQ(w.line, c.line) << c.text << " / " << c.column;
    EXPECT_EQ(w.rest, c.rest) << c.text << " / " << c.column;
  }
}

TEST(LineWrapTest, CutsAtTheLastFittingBlank) {
  ExpectWraps({
      {"the cat sat", 11, "the cat sat", ""},         // exactly the column: taken whole
      {"the cat sat   ", 11, "the cat sat", ""},      // trailing blanks do not count
      {"the cat sat", 8, "the cat", "sat"},
      {"the cat sat", 7, "the", "cat sat"},           // a prefix exactly the column does not fit
      {"the   cat sat", 8, "the", "cat sat"},         // the rest loses its leading blanks
      {"abcdefghij xyz", 4.5, "abcd", "efghij xyz"},  // a long word: longest fitting prefix
      {"abcdefghij", 4, "abc", "defghij"},
      {"", 5, "", ""},
  });
}

TEST(LineWrapTest, MarkupIsMeasuredWithoutItsTagsAndCutBetweenPairs) {
  ExpectWraps({
      // 12 plain characters fit a column of 12 whole.
      {"Water H<sub>2</sub>O a", 12, "Water H<sub>2</sub>O a", ""},
      // The pair is a cut point: "Water H2" fits 9, "Water H2O" does not.
      {"Water H<sub>2</sub>O and ice", 9, "Water H<sub>2</sub>", "O and ice"},
      {"Water H<sub>2</sub>O and ice", 13, "Water H<sub>2</sub>O", "and ice"},
      // Text between two pairs is taken with the second pair, not word by word.
      {"x<sup>2</sup> plus y<sup>2</sup> is r", 9, "x<sup>2</sup>", "plus y<sup>2</sup> is r"},
      {"x<sup>2</sup> plus y<sup>2</sup> is r", 11, "x<sup>2</sup> plus y<sup>2</sup>", "is r"},
      // Words before a first pair too wide are cut at a blank, not inside a
      // word, and the word the tag belongs to stays with it.
      {"the gases in CO<sub>2</sub>", 9, "the", "gases in CO<sub>2</sub>"},
      {"the gas CO<sub>2</sub> now", 9, "the gas", "CO<sub>2</sub> now"},
      {"gases CO<sub>2</sub>", 4, "gas", "es CO<sub>2</sub>"},  // no whole word fits
  });
}

TEST(LineWrapTest, ScriptShiftFollowsTheKindOfTheLine) {
  EXPECT_EQ(Wrap("H<sub>2</sub>O", 20).scriptShift, 0.04);
  EXPECT_EQ(Wrap("Water H<sub>2</sub>O and ice", 9).scriptShift, 0.04);
  EXPECT_EQ(Wrap("x<sup>2</sup> plus y<sup>2</sup> is r", 9).scriptShift, -0.04);
  EXPECT_EQ(Wrap("x<sup>2</sup>", 20).scriptShift, 0.0);  // fits whole: no subscript tag
  EXPECT_EQ(Wrap("plain words here", 5).scriptShift, 0.0);
}

TEST(LineWrapTest, EveryCallShortensTheRestWhateverTheColumn) {
  const std::string text = "Photosynthesis turns CO<sub>2</sub> and water into sugar";
  for (double column : {-1.0, 0.0, 0.5, 1.0, 3.0, 7.5, 20.0}) {
    std::string rest = text;
    std::string joined;
    int calls = 0;
    while (!rest.empty() && calls <= 200) {
      const WrappedLine w = WrapNextLine(rest, column * kCharWidth, Monospace);
      ASSERT_FALSE(w.line.empty()) << column;
      ASSERT_LT(w.rest.size(), rest.size()) << column;
      joined += w.line;
      rest = w.rest;
      ++calls;
    }
    EXPECT_TRUE(rest.empty()) << column;
    // Only blanks at the cuts are dropped.
    std::string expected;
    for (char ch : text) {
      if (ch != ' ') expected += ch;
    }
    std::string got;
    for (char ch : joined) {
      if (ch != ' ') got += ch;
    }
    EXPECT_EQ(got, expected) << column;
  }
}

TEST(LineWrapTest, ColumnNarrowerThanOneCharacterGivesOneCharacterLines) {
  const WrappedLine w = Wrap("ab cd", 0.5);
  EXPECT_EQ(w.line, "a");
  EXPECT_EQ(w.rest, "b cd");
  const WrappedLine blank = Wrap("a bc", 0.5);
  EXPECT_EQ(blank.line, "a");
  EXPECT_EQ(blank.rest, " bc") << "a cut by characters keeps the rest untrimmed";
}

}  // namespace
}  // namespace lexivane
