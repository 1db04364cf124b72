/*
 * Tests how an activity page draws its heading, its instruction block and its page breaks. Each
 * test sets the shared settings, builds a RecordingPage at a given pixels-per-inch, calls one
 * drawing function, and reads back each recorded text with its position, color and drawn size. It
 * also checks ActCurY, the running vertical position the drawing leaves for whatever is drawn
 * next. SetUp starts each test from test::UseDefaultSettings and a letter PDF printer, with a
 * fixed topic and teacher name that the expected texts rely on.
 */
#include "pages/activity_blocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/draw_act.h"
#include "tests/pages/page_surface.h"

namespace lexivane {
namespace {

using test::Drawn;
using test::RecordingPage;

// At 100 pixels per inch, dividing a recorded pixel position by kPpi gives inches, and one pixel
// is 0.01 in.
constexpr int kPpi = 100;
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

class ActivityBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseDefaultSettings();
    test::UseLetterPdfPrinter();
    WLTopic = "Planets";
    TeacherNameText = "Ms. Rivera";
  }

  // Where a recorded text starts and ends, and its top, in inches.
  static double Left(const Drawn& d) { return d.at.x() / kPpi; }
  // The right edge in inches is the left edge plus the text's width as measured by ActTextWidth.
  static double Right(const Drawn& d) { return Left(d) + ActTextWidth(d.text); }
  // d.top is the top of the recorded text in pixels, so this is its top in inches.
  static double Top(const Drawn& d) { return d.top / kPpi; }
  static std::vector<std::string> Texts(RecordingPage& page) {
    std::vector<std::string> out;
    for (const Drawn& d : page.texts()) out.push_back(d.text);
    return out;
  }
};

// Positions are compared to within one pixel, the resolution at which the page records them.
constexpr double kPixel = 1.0 / kPpi;

struct SchoolCase {
  int activity;
  int form;
  int headActName;
  int teachUseRed;
  std::vector<std::string> texts;  // line 1 left, line 1 right, line 2 ...
  bool teacherRed;
};

TEST_F(ActivityBlocksTest, SchoolHeadingByActivityCopyAndName) {
  const std::string under(30, '_');
  const std::string period = "Period   1  2  3  4  5  6  7";
  const std::vector<SchoolCase> cases = {
      {kActCrossword, 1, 1, 1, {"Science - Crossword", under, "Planets", period}, false},
      {kActKrissKrossClues, 1, 1, 1, {"Science - Kriss-Kross", under, "Planets", period}, false},
      {kActKrissKrossWords, 1, 0, 1, {"Science", under, "Planets", period}, false},
      {kActCrossword, 2, 1, 1, {"Science - Crossword", "Ms. Rivera", "Planets", period}, true},
      {kActCrossword, 2, 1, 0, {"Science - Crossword", "Ms. Rivera", "Planets", period}, false},
      {kActCrossword, 3, 1, 1, {"Science - Crossword", under, "Planets", period}, false},
      {kActSudoku, 1, 1, 1, {"Science - Sudoku", under, period}, false},
      {kActSudoku, 2, 0, 1, {"Science", "Ms. Rivera", "Sudoku", period}, true},
  };
  for (const SchoolCase& c : cases) {
    SCOPED_TRACE(c.texts[0] + " form " + std::to_string(c.form));
    CurActivity = c.activity;
    WhichForm = c.form;
    HeadActName = c.headActName;
    TeachUseRed = c.teachUseRed;
    RecordingPage page(kPpi);
    DrawActHeading();
    ASSERT_EQ(Texts(page), c.texts);
    const std::vector<Drawn> d = page.texts();
    // Line 1 is raised 0.03 in; line 2 keeps its full line below it.
    const double line1 = TopMargin - 0.03;
    const double line2 = TopMargin + ActLineHeight + 0.03;
    EXPECT_NEAR(Left(d[0]), LeftMargin, kPixel);
    EXPECT_NEAR(Top(d[0]), line1, kPixel);
    EXPECT_NEAR(Right(d[1]), PageWidthIn - RightMargin, kPixel);
    EXPECT_NEAR(Top(d[1]), line1, kPixel);
    EXPECT_NEAR(Right(d.back()), PageWidthIn - RightMargin, kPixel);
    EXPECT_NEAR(Top(d.back()), line2, kPixel);
    if (d.size() == 4) {
      EXPECT_NEAR(Left(d[2]), LeftMargin, kPixel);
      EXPECT_NEAR(Top(d[2]), line2, kPixel);
    }
    for (std::size_t i = 0; i < d.size(); ++i) {
      // Only the second text can be red; every other text is black in every case.
      EXPECT_EQ(d[i].color, i == 1 && c.teacherRed ? kRed : kBlack) << d[i].text;
    }
    EXPECT_NEAR(ActCurY, line2 + ActLineHeight + ActHeadSpace, 1e-9);
    EXPECT_EQ(NextTextRed, 0);
  }
}

// right is a function of the column width, so one case can build a right text that fills all but a
// chosen amount of the column.
struct LeftTextCase {
  const char* name;
  int line;  // the heading line: 1 (TopLeft, TopRight) or 2 (topic, BottomRight)
  std::string left;
  std::function<std::string(double column)> right;  // the right text for the column's width
  bool below;  // the left text starts on the line under the right text
};

// Underscores as wide as the column but `room` inches.
std::string RightTextLeaving(double column, double room) {
  // Grows the string while one more underscore would still be narrower than column minus room. For
  // a 6.5 in column and 0.5 room, the result is under 6.0 in, and one more underscore would reach
  // 6.0 in.
  std::string right;
  while (ActTextWidth(right + "_") < column - room) right += "_";
  return right;
}

// A long left text of either school heading line keeps to the room before
// the right text and goes on over lines of its own, inside the margins; the
// next line starts below its last line.
TEST_F(ActivityBlocksTest, LeftTextNeverRunsIntoTheRightText) {
  const std::string topic =
      "Animals of the African savanna, its rivers and its lakes, and the birds above them, "
      "from the Serengeti to the Okavango and the Zambezi";
  const std::string school = "Science and Technology for the Middle Years at Riverside";
  const std::string longSchool = school + " Community College, Lower School and Upper School";
  const auto period = [](double) { return std::string("Period   1  2  3  4  5  6  7"); };
  const auto name = [](double) { return std::string("Name: ______________________________"); };
  const auto none = [](double) { return std::string(); };
  const auto noRoom = [](double column) { return RightTextLeaving(column, 0.5); };
  const std::vector<LeftTextCase> cases = {
      {"topic beside the period line", 2, topic, period, false},
      {"topic without a right text", 2, topic, none, false},
      {"topic after a right text that leaves no room", 2, topic, noRoom, true},
      {"school beside the name line", 1, school, name, false},
      {"school without a right text", 1, longSchool, none, false},
      {"school after a right text that leaves no room", 1, longSchool, noRoom, true},
  };
  CurActivity = kActCrossword;
  HeadActName = 0;
  constexpr double kRaise = 0.03;  // line 1 sits higher, line 2 lower
  for (const LeftTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPage page(kPpi);
    // Sets the heading's own font, the clue font at CWCFontSize, before the right text is
    // measured, so its width matches the width it is drawn with.
    SetActFont(WLFontName, fsRegular, CWCFontSize);
    // The column is the space between the margins.
    const std::string right = c.right(PageWidthIn - LeftMargin - RightMargin);
    // Only the heading line under test gets texts; the other line stays empty.
    TopLeft = c.line == 1 ? c.left : "";
    TopRight = c.line == 1 ? right : "";
    WLTopic = c.line == 2 ? c.left : "";
    BottomRight = c.line == 2 ? right : "";
    DrawActHeading();
    std::vector<Drawn> leftLines = page.texts();
    const double lineY = c.line == 1 ? TopMargin - kRaise : TopMargin + ActLineHeight + kRaise;
    // With no right text, the limit is the paper's edge, so the first-line check below only needs
    // the margin.
    double rightLeft = PageWidthIn;
    if (!right.empty()) {
      ASSERT_FALSE(leftLines.empty());
      // The right text is drawn after the wrapped left lines, so it is taken off the back before
      // the left lines are checked.
      const Drawn drawn = leftLines.back();
      leftLines.pop_back();
      EXPECT_EQ(drawn.text, right);
      EXPECT_NEAR(Top(drawn), lineY, kPixel);
      EXPECT_NEAR(Right(drawn), PageWidthIn - RightMargin, kPixel);
      rightLeft = Left(drawn);
    }
    ASSERT_GT(leftLines.size(), 1u);  // the left text is longer than its room
    // When the right text leaves no room, the left text starts one line lower.
    const double first = c.below ? lineY + ActLineHeight : lineY;
    std::string joined;
    for (std::size_t i = 0; i < leftLines.size(); ++i) {
      const Drawn& line = leftLines[i];
      SCOPED_TRACE(line.text);
      EXPECT_NEAR(Left(line), LeftMargin, kPixel);
      EXPECT_NEAR(Top(line), first + i * ActLineHeight, kPixel);
      EXPECT_LE(Right(line), PageWidthIn - RightMargin + kPixel);
      if (i == 0 && !c.below) {
        EXPECT_LT(Right(line), rightLeft);
      }
      // Joining the lines with single spaces must give back the whole left text, so wrapping
      // breaks only at spaces and drops no word.
      joined += (i ? " " : "") + line.text;
    }
    EXPECT_EQ(joined, c.left);
    // After line 1 comes line 2 (empty here), a full line and both raises on.
    const double last = first + (leftLines.size() - 1) * ActLineHeight;
    const double line2After = c.line == 1 ? ActLineHeight + 2 * kRaise : 0.0;
    // Example: a line-1 text wrapped over 3 lines starts at TopMargin-0.03, so ActCurY ends at
    // TopMargin+0.03+4 lines+ActHeadSpace.
    EXPECT_NEAR(ActCurY, last + ActLineHeight + line2After + ActHeadSpace, 1e-9);
  }
}

// The general heading (WhichHeading 1) centres its title and the teacher's name on the paper. The
// teacher's name stays black even with form 2 and TeachUseRed set. A crossword's title is the
// topic; a sudoku's is "Sudoku".
TEST_F(ActivityBlocksTest, GeneralHeadingCentresTitleAndTeacherOnThePaper) {
  WhichHeading = 1;
  WhichForm = 2;  // the teacher's name stays black on this heading
  TeachUseRed = 1;
  // An uneven left margin moves the middle between the margins away from the paper's middle, so
  // the test can tell the two apart.
  LeftMargin = 1.5f;  // centred on the paper, not between the margins
  for (const auto& [activity, title] :
       std::vector<std::pair<int, std::string>>{{kActCrossword, "Planets"}, {kActSudoku, "Sudoku"}}) {
    CurActivity = activity;
    RecordingPage page(kPpi);
    DrawActHeading();
    ASSERT_EQ(Texts(page), (std::vector<std::string>{title, "Ms. Rivera"}));
    const std::vector<Drawn> d = page.texts();
    for (const Drawn& text : d) {
      EXPECT_NEAR((Left(text) + Right(text)) / 2, PageWidthIn / 2, kPixel) << text.text;
      EXPECT_EQ(text.color, kBlack) << text.text;
    }
    EXPECT_NEAR(Top(d[0]), TopMargin, kPixel);
    EXPECT_NEAR(Top(d[1]), TopMargin + ActLineHeight, kPixel);
    EXPECT_NEAR(ActCurY, TopMargin + 2 * ActLineHeight + ActHeadSpace, 1e-9);
  }
}

// A title longer than the page wraps; every line stays centred on the
// paper and inside both margins, and the teacher's name follows the last.
TEST_F(ActivityBlocksTest, GeneralHeadingKeepsALongTitleInsideTheMargins) {
  WhichHeading = 1;
  CurActivity = kActCrossword;
  WLTopic =
      "Animals of the African savanna, its rivers and its lakes, and the birds above them, "
      "from the Serengeti to the Okavango and the Zambezi";
  // Uneven pairs make the nearer margin the limit. On a paper W wide, a line centred at W/2 with a
  // 1.5 in left margin can be at most W-3 wide, though the margins leave W-2.
  const std::vector<std::pair<float, float>> margins = {{1.0f, 1.0f}, {1.5f, 0.5f}, {0.5f, 2.0f}};
  for (const auto& [left, right] : margins) {
    SCOPED_TRACE(std::to_string(left) + " / " + std::to_string(right));
    LeftMargin = left;
    RightMargin = right;
    RecordingPage page(kPpi);
    DrawActHeading();
    std::vector<Drawn> d = page.texts();
    ASSERT_GT(d.size(), 2u);
    const Drawn teacher = d.back();
    d.pop_back();
    std::string joined;
    for (std::size_t i = 0; i < d.size(); ++i) {
      SCOPED_TRACE(d[i].text);
      EXPECT_NEAR((Left(d[i]) + Right(d[i])) / 2, PageWidthIn / 2, kPixel);
      EXPECT_GE(Left(d[i]), LeftMargin - kPixel);
      EXPECT_LE(Right(d[i]), PageWidthIn - RightMargin + kPixel);
      EXPECT_NEAR(Top(d[i]), TopMargin + i * ActLineHeight, kPixel);
      joined += (i ? " " : "") + d[i].text;
    }
    EXPECT_EQ(joined, WLTopic);
    EXPECT_EQ(teacher.text, TeacherNameText);
    // The teacher's name takes the line after the title's last line.
    EXPECT_NEAR(Top(teacher), TopMargin + d.size() * ActLineHeight, kPixel);
    EXPECT_NEAR(ActCurY, TopMargin + (d.size() + 1) * ActLineHeight + ActHeadSpace, 1e-9);
  }
}

// A 16 pt font at 96 pixels per inch is drawn 16*96/72, about 21.33 pixels, tall. HeadSpacing 1
// leaves a full line after the heading and 0 leaves half a line.
TEST_F(ActivityBlocksTest, HeadingSetsTheClueFontAndHeadSpacing) {
  CurActivity = kActCrossword;
  CWCFontSize = 16;
  for (int full : {0, 1}) {
    HeadSpacing = full;
    RecordingPage page(96);
    DrawActHeading();
    ASSERT_FALSE(page.texts().empty());
    for (const Drawn& d : page.texts()) EXPECT_NEAR(d.drawnPixels, 16 * 96 / 72.0, 1e-9) << d.text;
    const double space = full ? ActLineHeight : ActLineHeight / 2;
    EXPECT_NEAR(ActCurY, TopMargin + 0.03 + 2 * ActLineHeight + space, 1e-9);
  }
}

TEST_F(ActivityBlocksTest, EmptyHeadingTextsStillTakeTheirLines) {
  CurActivity = kActCrossword;
  TopLeft = "";
  HeadActName = 0;
  TopRight = "";
  WLTopic = "";
  BottomRight = "";
  RecordingPage page(kPpi);
  DrawActHeading();
  EXPECT_TRUE(page.texts().empty());
  EXPECT_NEAR(ActCurY, TopMargin + 0.03 + 2 * ActLineHeight + ActHeadSpace, 1e-9);
}

// The subscript is drawn as its own text, once, and no tag text is ever drawn, in the school style
// (0) and the general style (1) alike.
TEST_F(ActivityBlocksTest, TopicWithMarkupIsDrawnAsMarkupInBothStyles) {
  CurActivity = kActCrossword;
  WLTopic = "Making H<sub>2</sub>O";
  for (int style : {0, 1}) {
    WhichHeading = style;
    RecordingPage page(kPpi);
    DrawActHeading();
    const std::vector<std::string> texts = Texts(page);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2"), 1) << style;
    for (const std::string& text : texts) EXPECT_EQ(text.find("<sub>"), std::string::npos) << text;
    if (style == 1) {
      // The general heading centres the title as drawn, tags left out.
      const std::vector<Drawn> d = page.texts();
      ASSERT_EQ(d[0].text, "Making H");
      const double left = Left(d[0]);
      EXPECT_NEAR(left + ActMarkupTextWidth(WLTopic) / 2, PageWidthIn / 2, kPixel);
      // The title's width is measured from its markup, and the pieces are placed separately, so
      // the two ends may each be a pixel off.
      EXPECT_NEAR(Right(d[2]), left + ActMarkupTextWidth(WLTopic), 2 * kPixel);  // two roundings
    }
  }
}

// Each activity reads its instructions from its own InstList entry: 32, 33, 34 or 40. The text
// must wrap into lines that start at ActTextX, lie one ActLineHeight apart from ActCurY down, and
// each stay narrower than ActColWidth.
TEST_F(ActivityBlocksTest, InstructionsWrapIntoTheColumnBelowTheHeading) {
  const std::vector<std::pair<int, int>> items = {{kActKrissKrossClues, 32},
                                                  {kActKrissKrossFirstLetter, 33},
                                                  {kActKrissKrossWords, 34},
                                                  {kActSudoku, 40}};
  for (const auto& [activity, item] : items) {
    CurActivity = activity;
    InstList.at(item) = "Item " + std::to_string(item) + " reads across several short lines here";
    RecordingPage page(kPpi);
    SetActFont("Arial", fsRegular, 12);
    ActTextX = 1.25;
    ActColWidth = 1.5;
    ActCurY = 2.0;
    DrawActInstructions();
    const std::vector<Drawn> lines = page.texts();
    ASSERT_GT(lines.size(), 2u) << item;
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(Left(lines[i]), 1.25, kPixel);
      EXPECT_NEAR(Top(lines[i]), 2.0 + i * ActLineHeight, kPixel);
      EXPECT_LT(ActTextWidth(lines[i].text), 1.5);
      joined += (i ? " " : "") + lines[i].text;
    }
    EXPECT_EQ(joined, InstList.at(item));
    EXPECT_NEAR(ActCurY, 2.0 + lines.size() * ActLineHeight + ActHeadSpace, 1e-9);
  }
}

// Instructions are skipped when the text is empty, when WSRemDir is 1, and for the crossword. Both
// entries 32 and 40 are set, so each activity finds the text; with nothing drawn, ActCurY is left
// unchanged.
TEST_F(ActivityBlocksTest, InstructionsLeftOutWithoutATextOrWithWSRemDir) {
  struct Case {
    int activity;
    std::string text;
    int remDir;
  };
  const std::vector<Case> cases = {
      {kActKrissKrossClues, "", 0},
      {kActSudoku, "", 0},
      {kActKrissKrossClues, "Find the words.", 1},
      {kActSudoku, "Fill the grid.", 1},
      {kActCrossword, "Find the words.", 0},  // the crossword has no instruction line
  };
  for (const Case& c : cases) {
    CurActivity = c.activity;
    InstList.at(32) = c.text;
    InstList.at(40) = c.text;
    WSRemDir = c.remDir;
    RecordingPage page(kPpi);
    SetActFont("Arial", fsRegular, 12);
    ActColWidth = 7.5;
    ActCurY = 1.75;
    DrawActInstructions();
    EXPECT_TRUE(page.texts().empty()) << c.activity << " '" << c.text << "' " << c.remDir;
    EXPECT_EQ(ActCurY, 1.75);
  }
}

// In every known mode a break adds one to ActPageCounter, but only counting adds to ActPageCount.
// Preview and printer modes move ActCurY to the top margin only while the counter is below
// ActPageNo; at or past it, the position stays. An unknown mode changes nothing.
TEST_F(ActivityBlocksTest, PageBreakByMode) {
  struct Case {
    int mode, pageNo, counter;
    double curY;  // after the break
    int counterAfter, countAdded;
  };
  const double top = 0.75;
  const std::vector<Case> cases = {
      {kCountPages, 0, 1, top, 2, 1},
      {kPreviewPage, 2, 1, top, 2, 0},
      {kPreviewPage, 2, 2, 9.0, 3, 0},  // the wanted page is done: the position stays
      {kPrinterPage, 3, 1, top, 2, 0},
      {kPrinterPage, 1, 1, 9.0, 2, 0},
      {7, 1, 1, 9.0, 1, 0},  // no such mode: nothing
  };
  TopMargin = static_cast<float>(top);
  for (const Case& c : cases) {
    ActPrintMode = c.mode;
    ActPageNo = c.pageNo;
    ActPageCounter = c.counter;
    ActPageCount = 5;
    ActCurY = 9.0;
    ActPageBreak();
    EXPECT_EQ(ActCurY, c.curY) << c.mode << "/" << c.pageNo << "/" << c.counter;
    EXPECT_EQ(ActPageCounter, c.counterAfter);
    EXPECT_EQ(ActPageCount, 5 + c.countAdded);
  }
}

// Starting from counter 1 and count 0, each break adds one to both, so two breaks give counter 3
// and count 2, the breaks between three pages.
TEST_F(ActivityBlocksTest, TwoBreaksInACountingPassMakeThreePages) {
  ActPrintMode = kCountPages;
  ActPageNo = 0;
  ActPageCounter = 1;
  ActPageCount = 0;
  ActPageBreak();
  ActPageBreak();
  EXPECT_EQ(ActPageCounter, 3);
  EXPECT_EQ(ActPageCount, 2);
}

}  // namespace
}  // namespace lexivane
