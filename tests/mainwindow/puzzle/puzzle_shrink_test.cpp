/*
 * Tests the font shrinking that fits a two-page puzzle onto one page. A table drives
 * ShrinkFontsToOnePage directly, with a refresh callback that records the clue and grid font sizes
 * and reports two pages for a set number of refreshes, then one. Two fixture tests then shrink
 * through the program: one ticks the optimize box on a built crossword, the other builds a list
 * with shrinking already set. Both check that the fonts, gutter, head spacing and margins land in
 * the globals and in the page controls alike.
 */
#include "mainwindow/puzzle/puzzle_shrink.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <utility>
#include <vector>

#include "data/settings.h"
#include "pages/page_model.h"
#include "tests/mainwindow/puzzle/puzzle_page_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

using Sizes = std::pair<int, int>;  // clue font, grid font

// From {12, 12} with two pages throughout, the clue and grid fonts drop by one in turn, clue
// first, and the last refresh comes at {8, 9}, seven in all. From {12, 9} stepping stops at {11,
// 8}, so it ends when either font is at 8; sizes already under 8 are left as they are but
// refreshed twice.
TEST(ShrinkFontsTest, LowersClueAndGridFontsInTurnUntilOnePageOrEight) {
  struct Case {
    const char* name;
    Sizes start;
    int refreshesWithTwoPages;  // then one page
    std::vector<Sizes> seen;
  } cases[] = {
      {"two pages at every size", {12, 12}, 100,
       {{11, 12}, {11, 11}, {10, 11}, {10, 10}, {9, 10}, {9, 9}, {8, 9}}},
      {"one page after the first step", {12, 12}, 0, {{11, 12}}},
      {"one page after the grid font", {12, 12}, 1, {{11, 12}, {11, 11}}},
      {"clue font already at 8", {8, 12}, 100, {{8, 12}}},
      {"grid font reaches 8 first", {12, 9}, 100, {{11, 9}, {11, 8}}},
      {"sizes below 8 from a settings file", {6, 5}, 100, {{6, 5}, {6, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CWCFontSize = c.start.first;
    CWPFontSize = c.start.second;
    ActPageCount = 2;
    std::vector<Sizes> seen;
    ShrinkFontsToOnePage([&] {
      seen.emplace_back(CWCFontSize, CWPFontSize);
      // The first refreshesWithTwoPages refreshes report two pages and later ones one: with 1, the
      // refresh at {11, 12} still sees two pages and the one at {11, 11} ends the loop.
      ActPageCount = static_cast<int>(seen.size()) > c.refreshesWithTwoPages ? 1 : 2;
    });
    EXPECT_EQ(seen, c.seen);
  }
}

class PuzzleShrinkTest : public test::PuzzlePageTest {};

TEST_F(PuzzleShrinkTest, ShrinkingATwoPageCrosswordWritesTheShrunkValuesBack) {
  CWCFontSize = 12;
  CWPFontSize = 12;
  CWPOptimize = 0;
  HeadSpacing = 1;
  LeftMargin = TopMargin = 0.5f;
  LoadList("long");
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  ASSERT_EQ(ActPageCount, 2);

  // Ticking the box both sets CWPOptimize and shrinks at once; the long list's crossword ends at
  // clue font 8 and grid font 9.
  Opt().PuzOptimizeCBox->setChecked(true);
  EXPECT_EQ(CWPOptimize, 1);
  EXPECT_EQ(CWCFontSize, 8);
  EXPECT_EQ(CWPFontSize, 9);
  EXPECT_EQ(Page().ProgFontSize->value(), 8);
  EXPECT_EQ(Opt().PuzGridFontSize->value(), 9);
  EXPECT_FLOAT_EQ(Gutter, 0.1f);
  EXPECT_DOUBLE_EQ(Opt().PuzColGutter->value(), 0.1);
  EXPECT_EQ(HeadSpacing, 0);
  EXPECT_FALSE(Opt().PuzFullHeadCBox->isChecked());
  // The printer's edge is 0.25 in, below what the margin controls allow.
  EXPECT_DOUBLE_EQ(Page().ProgLMargin->value(), 0.3);
  EXPECT_FLOAT_EQ(LeftMargin, 0.3f);
  EXPECT_FLOAT_EQ(TopMargin, 0.3f);

  // Unchecking leaves the shrunk values.
  Opt().PuzOptimizeCBox->setChecked(false);
  EXPECT_EQ(CWCFontSize, 8);
  EXPECT_FLOAT_EQ(Gutter, 0.1f);
}

TEST_F(PuzzleShrinkTest, WithShrinkingSetEveryBuildShrinksALongPuzzleFirst) {
  const struct {
    const char* list;
    int clueFont;  // after the build
    int headSpacing;
  } cases[] = {{"long", 8, 0}, {"farm", 12, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    CWPOptimize = 1;
    CWCFontSize = 12;
    HeadSpacing = 1;
    LoadList(c.list);
    test::MenuEntry(form_, "KrissKrossClues1")->trigger();
    // The farm list keeps its 12-point clues and head spacing 1, so only the long list is shrunk
    // by the build.
    EXPECT_EQ(CWCFontSize, c.clueFont);
    EXPECT_EQ(Page().ProgFontSize->value(), c.clueFont);
    EXPECT_EQ(HeadSpacing, c.headSpacing);
    EXPECT_TRUE(Opt().PuzOptimizeCBox->isChecked());
    PrevActivity = kActNone;  // so the next list is built anew
  }
}

}  // namespace
}  // namespace lexivane
