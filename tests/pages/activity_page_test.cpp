/*
 * Checks DrawActivityPage by drawing onto a 100 ppi bitmap that already holds a solid old picture,
 * so any pixel still of that colour was never painted. SetUp restores default settings and a
 * letter PDF printer and sets up a crossword through globals; each test then changes the globals
 * it cares about before calling Draw. The cases cover when nothing is drawn at all, the white
 * clear before drawing, when the margin frame appears, where it lies and in which colour, and
 * which activity setting gives its pen width.
 */
#include "pages/activity_page.h"

#include <gtest/gtest.h>

#include "engine/puzzle_grid.h"
#include "pages/draw_act.h"
#include "tests/pages/page_surface.h"

namespace lexivane {
namespace {

using test::ImagePage;
using test::InkBox;

// At 100 pixels per inch a position in inches becomes pixels by multiplying by 100, so the 850 by
// 1100 page passed to DrawActivityPage is 8.5 by 11 in.
constexpr int kPpi = 100;
// Fills each page before drawing; a pixel left in exactly this colour was not painted.
const QColor kOldPicture(120, 160, 200);

class ActivityPageTest : public ::testing::Test {
 protected:
  // The page state lives in globals shared by every test, so it is reset here; error 1 with 4
  // placed words matches the ready crossword cases below.
  void SetUp() override {
    test::UseDefaultSettings();
    test::UseLetterPdfPrinter();
    CurActivity = kActCrossword;
    ActError = 1;
    PuzPlacedCount = 4;
  }

  // Draws on a page still showing an older picture.
  static QImage Draw(int mode, int pageNo = 1) {
    ImagePage page(kPpi, kOldPicture);
    ActPrintMode = mode;
    ActPageNo = pageNo;
    DrawActivityPage(page.painter(), 1, 850, 1100, mode, kPpi, kPpi);
    return page.Finish();
  }

  // Compares every pixel's exact RGB value to the colour; an image with no pixels passes.
  static bool AllOf(const QImage& image, QColor color) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != color.rgb()) return false;
      }
    }
    return true;
  }
};

TEST_F(ActivityPageTest, NothingReadyLeavesTheSurfaceUntouched) {
  struct Case {
    int activity, error, placed;
  };
  const std::vector<Case> cases = {
      {kActCrossword, 1, 0},        // the build placed no word
      {kActKrissKrossClues, 4, 9},  // the last preparation failed
      {kActNone, 1, 0},
  };
  // With the frame turned on, even a preview that drew only its frame would change pixels, so an
  // untouched picture shows that nothing was drawn.
  Margins = 1;
  for (const Case& c : cases) {
    CurActivity = c.activity;
    ActError = c.error;
    PuzPlacedCount = c.placed;
    EXPECT_TRUE(AllOf(Draw(kPreviewPage), kOldPicture)) << c.activity;
    // The canvas resolution is taken from the surface even when nothing is drawn.
    EXPECT_EQ(ActCanvasPpiX, kPpi) << "the surface is taken even so";
  }
}

TEST_F(ActivityPageTest, ReadyPageIsClearedBeforeItIsDrawn) {
  struct Case {
    int activity, error, placed;
  };
  const std::vector<Case> cases = {
      {kActCrossword, 1, 1},
      {kActKrissKrossWords, 1, 12},
      {kActSudoku, 3, 0},  // a sudoku is drawn whatever the word state
      {5, 1, 2},           // an activity without drawers: just the cleared page
  };
  for (const Case& c : cases) {
    CurActivity = c.activity;
    ActError = c.error;
    PuzPlacedCount = c.placed;
    const QImage image = Draw(kPreviewPage);
    // The predicate finds any pixel still of the old picture; an empty box means the whole page
    // was painted over, and the corner pixel shows it was painted white.
    EXPECT_TRUE(InkBox(image, [](QRgb p) { return p == kOldPicture.rgb(); }).isEmpty())
        << c.activity;
    EXPECT_EQ(image.pixel(0, 0), QColor(Qt::white).rgb()) << c.activity;
    // Activity 5 has no drawer, so its page must be nothing but the white clear.
    if (c.activity == 5) {
      EXPECT_TRUE(AllOf(image, Qt::white));
    }
  }
}

TEST_F(ActivityPageTest, MarginFrameOnlyOnAPreviewWithTheSetting) {
  struct Case {
    int mode, margins;
    bool framed;
  };
  const std::vector<Case> cases = {{kPreviewPage, 1, true},
                                   {kPreviewPage, 0, false},
                                   {kPrinterPage, 1, false},
                                   {kCountPages, 1, false}};
  for (const Case& c : cases) {
    Margins = c.margins;
    const QImage image = Draw(c.mode);
    // The frame's left edge lies 0.06 in outside the left margin, where no
    // page ink goes.
    const QRect outsideMargin(0, 0, 47, image.height());
    // The strip x 0 to 46 holds the frame's edge at 44 with the default 0.5 in left margin but
    // none of the page's own ink, which starts at 50, so any ink there is the frame.
    EXPECT_EQ(!InkBox(image, outsideMargin).isEmpty(), c.framed) << c.mode << " " << c.margins;
  }
}

TEST_F(ActivityPageTest, MarginFrameLiesJustOutsideTheMargins) {
  Margins = 1;
  LeftMargin = 0.5f;
  RightMargin = 0.75f;
  TopMargin = 1.0f;
  BottomMargin = 0.5f;
  CWPLine = 1;
  // (0.5 - 0.06), (8.5 - 0.75 + 0.06), (1.0 - 0.06), (11 - 0.5 + 0.06) inches
  const QRect frame(44, 94, 781 - 44 + 1, 1056 - 94 + 1);
  // The frame is red when TeachUseRed is 1 and grey otherwise; the box of all ink and the box of
  // that colour both equal the frame, so nothing else is drawn and the inside stays white.
  for (int useRed : {1, 0}) {
    TeachUseRed = useRed;
    const QImage image = Draw(kPreviewPage, 2);  // drawn whatever page is previewed
    EXPECT_EQ(InkBox(image), frame) << useRed;
    const auto colour = useRed ? test::IsReddish : test::IsGreyish;
    EXPECT_EQ(InkBox(image, colour), frame) << useRed;
    EXPECT_EQ(image.pixel(frame.center()), QColor(Qt::white).rgb());
  }
  EXPECT_EQ(NextTextRed, 0);
}

TEST_F(ActivityPageTest, LineWidthFollowsTheActivitysSetting) {
  Margins = 1;
  CWPLine = 3;
  SudLine = 2;
  for (const auto& [activity, width] :
       std::vector<std::pair<int, int>>{{kActCrossword, 3}, {kActKrissKrossClues, 3}, {kActSudoku, 2}}) {
    CurActivity = activity;
    const QImage image = Draw(kPreviewPage);
    EXPECT_EQ(ActLineWidth, width);
    // The frame's left edge at x = 44, as thick as the pen; the page's own
    // lines start at the margin, x = 50.
    const QRect left = InkBox(image, QRect(30, 500, 17, 1));
    // The ink across x 30 to 46 on row 500 is only the frame's left edge, so its width is the pen
    // width in pixels.
    EXPECT_EQ(left.width(), width) << activity;
  }
}

}  // namespace
}  // namespace lexivane
