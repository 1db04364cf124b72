/*
 * Checks the low-level drawing calls shared by the activity pages (the Act names) and the word
 * list pages (the WL names). They cover font setup, line height and spacing, where text and lines
 * land, pen width, which page gets ink, the one-shot red flag, sub- and superscript markup, and
 * line wrapping. A RecordingPage keeps each text and line call with its position, pixel size and
 * pen, while an ImagePage paints into a bitmap that InkBox searches for marked pixels. Each test
 * makes its page first and then sets fonts and globals; SetUp resets those globals because every
 * test shares them.
 */
#include "pages/draw_act.h"
#include "pages/draw_wl.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <algorithm>

#include "pages/activity_blocks.h"
#include "pages/markup.h"
#include "tests/pages/page_surface.h"

namespace lexivane {
namespace {

using test::Drawn;
using test::ImagePage;
using test::InkBox;
using test::RecordingPage;

class DrawPrimitivesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseDefaultSettings();
    test::UseLetterPdfPrinter();
  }
};

// 72 points make an inch, so 12 pt at 96 ppi is 16 px and 7 pt at 48 ppi is 4.667 px.
double PixelsOfPoints(int points, int ppi) { return points * ppi / 72.0; }

// The top of a recorded text, to the nearest pixel.
double TopOf(const Drawn& text) { return std::round(text.top); }

TEST_F(DrawPrimitivesTest, ArialHasArialsMetrics) {
  RecordingPage page(600);
  ActPrintMode = kPrinterPage;
  SetActFont("Arial", fsRegular, 12);
  // Arial is served by Liberation Sans, a font with Arial's metrics.
  EXPECT_EQ(QFontInfo(ActCanvas->font()).family(), "Liberation Sans");
  // At 12 pt "M" is 0.833 em of 1/6 in, on any surface; a line of the
  // printer's 100-px font is 0.905 + 0.212 em high.
  EXPECT_NEAR(ActTextWidth("M"), 0.833 * 12 / 72, 0.001);
  // 1.117 × 100 / 600 is 0.1862 in, so the line is about 0.2062 in once the extra 0.02 in is
  // added.
  EXPECT_NEAR(ActLineHeight, 1.117 * 100 / 600 + 0.02, 1.0 / 600);
}

TEST_F(DrawPrimitivesTest, LineHeightComesFromThePrinterWhateverTheSurface) {
  // The cases mix modes and resolutions, including uneven preview sizes; each must give the same
  // line height in inches.
  const std::vector<std::pair<int, int>> surfaces = {
      {kPreviewPage, 48}, {kPreviewPage, 61}, {kPrinterPage, 565}, {kCountPages, 61}};
  std::vector<double> heights;
  for (const auto& [mode, ppi] : surfaces) {
    RecordingPage page(ppi);
    ActPrintMode = mode;
    SetActFont("Arial", fsRegular, 14);
    heights.push_back(ActLineHeight);
  }
  for (double h : heights) EXPECT_DOUBLE_EQ(h, heights.front());
}

// A surface the word list module draws on: a preview bitmap, or a PDF page
// as the printer's and the export's are.
struct Surface {
  // One of kPreviewPage, kPrinterPage or kCountPages, stored in WLPrintMode.
  int mode;
  int ppi;
  // True paints into a QPdfWriter at ppi; false paints into a letter-size RGB32 image.
  bool pdf;
};

// The lines `clue` wraps into in a 5-inch column on `surface`, and its width.
std::pair<std::vector<std::string>, double> WrapOn(const Surface& surface, const std::string& clue,
                                                   int points) {
  // RoundHalfEven puts an exact half on the even pixel, e.g. 8.5 × 61 = 518.5 gives 518.
  QImage image(RoundHalfEven(8.5 * surface.ppi), 11 * surface.ppi, QImage::Format_RGB32);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // The writer is made for every surface but painted on only when surface.pdf is set.
  QPdfWriter writer(&buffer);
  writer.setResolution(surface.ppi);
  QPainter painter;
  if (surface.pdf) {
    painter.begin(&writer);
  } else {
    painter.begin(&image);
  }
  test::BindModules(painter, surface.ppi);
  WLPrintMode = surface.mode;
  SetWLFont("Arial", fsRegular, points);
  ClueWidth = 5.0;
  WLWrapRest = clue;
  std::vector<std::string> lines;
  // Each WrapWLLine call moves the next line of WLWrapRest into WLWrapLine and shortens the rest,
  // so the loop ends once the whole clue is taken.
  while (!WLWrapRest.empty()) {
    WrapWLLine();
    lines.push_back(WLWrapLine);
  }
  // The width is that of the whole clue unwrapped, so measuring is compared directly as well as
  // through the line breaks.
  return {lines, WLTextWidth(clue)};
}

// Text measures alike on the preview, the printer and an export, so a clue
// breaks into the same lines wherever it is drawn.
TEST_F(DrawPrimitivesTest, AClueWrapsIntoTheSameLinesOnEverySurface) {
  const std::string clue =
      "An animal that lives in the cold waters of the far north, hunting seals from the "
      "edge of the ice and swimming for many miles.";
  // Fixes the clue's length, so an edit to its text fails here instead of showing up as a change
  // in wrapping.
  ASSERT_EQ(clue.size(), 125u);
  // Each against the printer's page at 300 dpi.
  const std::vector<Surface> surfaces = {{kPreviewPage, 48, false}, {kPreviewPage, 61, false},
                                         {kPreviewPage, 96, false}, {kPrinterPage, 96, true},
                                         {kPrinterPage, 600, true}};
  for (int points : {9, 10, 11, 12, 13, 14, 16, 18}) {
    // The reference is a PDF page at 300 ppi in printer mode, wrapped once for each size.
    const auto [lines, width] = WrapOn({kPrinterPage, 300, true}, clue, points);
    // At every size the clue must wrap, because single equal lines would show nothing about where
    // breaks fall.
    EXPECT_GT(lines.size(), 1u);
    for (const Surface& surface : surfaces) {
      const auto [linesThere, widthThere] = WrapOn(surface, clue, points);
      // Widths must agree to within a few ulps, not just round to the same breaks.
      EXPECT_DOUBLE_EQ(widthThere, width) << points << " pt at " << surface.ppi;
      EXPECT_EQ(linesThere, lines) << points << " pt at " << surface.ppi;
    }
  }
}

TEST_F(DrawPrimitivesTest, HeadAndBodySpacesAreWholeOrHalfLines) {
  RecordingPage page(61);
  for (int full : {0, 1}) {
    HeadSpacing = full;
    BodySpacing = 1 - full;
    SetActFont("Arial", fsRegular, 12);
    // HeadSpacing 1 makes the head space a whole line and the body space a half; 0 swaps them, and
    // both modules follow the same rule.
    EXPECT_DOUBLE_EQ(ActHeadSpace, full ? ActLineHeight : ActLineHeight / 2);
    EXPECT_DOUBLE_EQ(ActBodySpace, full ? ActLineHeight / 2 : ActLineHeight);
    SetWLFont("Arial", fsRegular, 12);
    EXPECT_DOUBLE_EQ(WLHeadSpace, full ? WLLineHeight : WLLineHeight / 2);
    EXPECT_DOUBLE_EQ(WLBodySpace, full ? WLLineHeight / 2 : WLLineHeight);
  }
}

// A font is drawn at the size it was asked for in the surface's own pixels
// per inch, fractions of a pixel kept: the size its text was measured at.
TEST_F(DrawPrimitivesTest, FontIsDrawnAtItsExactSizeOnEverySurface) {
  struct Case {
    int mode, ppi, size;
  };
  // Sizes such as 7 pt at 48 ppi (4.667 px) and 8 pt at 55 ppi (6.111 px) must keep their
  // fractions.
  const std::vector<Case> cases = {
      {kPreviewPage, 48, 12},  {kPreviewPage, 48, 9}, {kPreviewPage, 48, 7},
      {kPreviewPage, 55, 8},   {kPreviewPage, 61, 14}, {kCountPages, 96, 12},
      {kPrinterPage, 565, 12},
  };
  for (const Case& c : cases) {
    RecordingPage page(c.ppi);
    ActPrintMode = c.mode;
    SetActFont("Arial", fsRegular, c.size);
    DrawActTextAt("Hm", 1, 1);
    WLPrintMode = c.mode;
    SetWLFont("Arial", fsBold, c.size);
    DrawWLTextAt("Hm", 1, 2);
    // The WL font keeps the bold style it was asked for.
    EXPECT_TRUE(WLCanvas->font().bold());
    ASSERT_EQ(page.texts().size(), 2u);
    for (const Drawn& d : page.texts()) {
      // Both the Act and the WL text are drawn at size × ppi / 72 pixels, e.g. 12 pt at 565 ppi is
      // 94.167 px.
      EXPECT_NEAR(d.drawnPixels, PixelsOfPoints(c.size, c.ppi), 1e-9) << c.ppi << " " << c.size;
    }
  }
}

TEST_F(DrawPrimitivesTest, SettingTheFontResetsThePenFactor) {
  RecordingPage page(96);
  ActLineWidth = 2;
  ActPenFactor = 3;
  // Setting the font puts ActPenFactor back to 1 although it was 3.
  SetActFont("Arial", fsRegular, 12);
  EXPECT_EQ(ActPenFactor, 1);
  DrawActLine(1, 1, 2, 1);
  ASSERT_EQ(page.drawn().size(), 1u);
  // The pen width is ActLineWidth times ActPenFactor: 2 × 1 here.
  EXPECT_EQ(page.drawn()[0].penWidth, 2);
}

TEST_F(DrawPrimitivesTest, TextAndLinesLandAtTheirRoundedPixels) {
  ImagePage page(100);
  SetActFont("Arial", fsRegular, 12);
  ActLineWidth = 2;
  // The pen factor is set after the font, so it stays 3 and the pen is 2 × 3 = 6 px.
  ActPenFactor = 3;
  DrawActLine(1.0, 1.005, 3.0, 1.005);  // y 100.5 rounds to 100
  DrawActTextAt("H", 1.0, 2.0);
  const QImage& image = page.Finish();

  const QRect line = InkBox(image, QRect(0, 50, 850, 100));
  EXPECT_NEAR(line.center().y(), 100, 1);
  EXPECT_EQ(line.height(), 6) << "pen of ActLineWidth x ActPenFactor pixels";
  // The line runs from x 100 to 300, and its ink reaches 3 px, half the pen, past each end.
  EXPECT_NEAR(line.left(), 100 - 3, 1);
  EXPECT_NEAR(line.right(), 300 + 3, 1);

  // "H" of 16 px: its top-left corner is the text position; its cap height
  // of 0.73 em sits under the ascent of 0.905 em.
  const QRect h = InkBox(image, QRect(0, 150, 850, 100));
  // An x of 1.0 in is pixel 100; the H's stroke starts about a pixel to the right of it.
  EXPECT_NEAR(h.left(), 100 + 1, 1);
  EXPECT_NEAR(h.top(), 200 + 14.5 - 11.7, 1.5);
  EXPECT_NEAR(h.bottom(), 200 + 14, 1);
}

TEST_F(DrawPrimitivesTest, InkOnlyOnTheWantedPage) {
  ImagePage page(50);
  // Only page 2 is wanted; text and lines on any other page must leave no ink.
  ActPageNo = 2;
  SetActFont("Arial", fsRegular, 12);
  DrawActTextAt("first page", 1.0, 1.0);
  DrawActLine(1.0, 1.5, 5.0, 1.5);
  // Each ActPageBreak starts the next page; the check on the ink's top shows ActCurY is back at
  // the top margin, where the second text lands.
  ActPageBreak();
  DrawActTextAt("second page", 1.0, ActCurY);
  ActPageBreak();
  DrawActTextAt("third page", 1.0, 5.0);
  DrawActLine(1.0, 6.0, 5.0, 6.0);
  const QImage& image = page.Finish();
  const QRect ink = InkBox(image);
  ASSERT_FALSE(ink.isEmpty());
  // Page 1's line at 1.5 in and page 3's items at 5 and 6 in would all fall outside this narrow
  // band.
  EXPECT_NEAR(ink.top(), TopMargin * 50, 3) << "only page 2's text, at the top margin";
  EXPECT_LT(ink.bottom(), TopMargin * 50 + 15);
}

TEST_F(DrawPrimitivesTest, CountingPassDrawsNothing) {
  ImagePage page(50);
  // The counting mode with page number 0 runs the drawing calls without painting any of them.
  ActPrintMode = kCountPages;
  ActPageNo = 0;
  SetActFont("Arial", fsRegular, 12);
  DrawActTextAt("text", 1, 1);
  DrawActMarkupText("H<sub>2</sub>O", 1, 2);
  DrawActLine(1, 3, 4, 3);
  EXPECT_TRUE(InkBox(page.Finish()).isEmpty());
}

TEST_F(DrawPrimitivesTest, RedFlagColoursOnlyTheNextCall) {
  ImagePage page(100);
  SetActFont("Arial", fsBold, 20);
  // NextTextRed is used up by the next text or line call, whichever comes first.
  NextTextRed = 1;
  DrawActTextAt("RED", 1, 1);
  DrawActTextAt("BLACK", 1, 2);
  NextTextRed = 1;
  DrawActLine(1, 3, 4, 3);
  DrawActLine(1, 4, 4, 4);
  NextTextRed = 1;
  ActPageCounter = 2;  // a text off the wanted page still uses up the flag
  DrawActTextAt("ELSEWHERE", 1, 5);
  ActPageCounter = 1;
  DrawActTextAt("BLACK AGAIN", 1, 6);
  // All three flags were used up.
  EXPECT_EQ(NextTextRed, 0);
  const QImage& image = page.Finish();

  // A 45 px band starting 10 px above the drawing y, e.g. 3.0 in gives y 290 to 334.
  auto band = [](double inches) { return QRect(0, static_cast<int>(inches * 100) - 10, 850, 45); };
  for (double red : {1.0, 3.0}) {
    // The flagged calls are red with no grey, and the rest are grey with no red.
    EXPECT_FALSE(InkBox(image, test::IsReddish, band(red)).isEmpty()) << red;
    EXPECT_TRUE(InkBox(image, test::IsGreyish, band(red)).isEmpty()) << red;
  }
  for (double black : {2.0, 4.0, 6.0}) {
    EXPECT_FALSE(InkBox(image, test::IsGreyish, band(black)).isEmpty()) << black;
    EXPECT_TRUE(InkBox(image, test::IsReddish, band(black)).isEmpty()) << black;
  }
}

// The water formula: base line, a subscript one point smaller and 0.06 in
// lower, the last letter back on the line, all as wide as the plain text.
TEST_F(DrawPrimitivesTest, SubscriptSegmentIsSmallerLowerAndKeepsTheWidth) {
  RecordingPage page(96);
  SetActFont("Arial", fsRegular, 12);
  ActCurY = 2.0;
  DrawActMarkupText("H<sub>2</sub>O", 1.0, 2.0);
  const std::vector<Drawn> texts = page.texts();
  // The markup splits into three draw calls: before, inside and after the tags.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "H");
  EXPECT_EQ(texts[1].text, "2");
  EXPECT_EQ(texts[2].text, "O");
  EXPECT_NEAR(texts[0].drawnPixels, PixelsOfPoints(12, 96), 1e-9);
  // The subscript is 11 pt, one point smaller: 14.667 px at 96 ppi against 16 px.
  EXPECT_NEAR(texts[1].drawnPixels, PixelsOfPoints(11, 96), 1e-9);
  EXPECT_NEAR(texts[2].drawnPixels, PixelsOfPoints(12, 96), 1e-9);

  EXPECT_EQ(texts[2].at.y(), texts[0].at.y()) << "the tail is back on the line";
  // An x of 1.0 in at 96 ppi is pixel 96.
  EXPECT_EQ(texts[0].at.x(), 96);
  // Each segment starts where the text before it ends, to the nearest pixel.
  EXPECT_NEAR(texts[1].at.x(), 96 * (1.0 + ActTextWidth("H")), 0.5);
  EXPECT_NEAR(texts[2].at.x(), 96 * (1.0 + ActTextWidth("H") + ActTextWidth("2")), 0.5);

  // The small segment's top is 0.06 in (5.76 px at 96) below the line's top.
  EXPECT_EQ(TopOf(texts[0]), 2.0 * 96);
  EXPECT_EQ(TopOf(texts[1]), 2.0 * 96 + 6);

  // The measured width ignores both the tags and the smaller size, equalling plain H2O.
  EXPECT_DOUBLE_EQ(ActMarkupTextWidth("H<sub>2</sub>O"), ActTextWidth("H2O"));
}

TEST_F(DrawPrimitivesTest, MarkupQuirksDrawWhatTheyMeasure) {
  struct Case {
    std::string text;
    std::vector<std::string> drawn;
  };
  const std::vector<Case> cases = {
      {"<sub>2</sub>O", {"<sub>2</sub>O"}},  // tag at character 1: plain text, tags shown
      {"H<sub>2O", {"H", "2O"}},             // unclosed: the rest is plain
      {"H<sub></sub>2O", {"H", "</sub>2O"}}, // empty pair keeps its closing tag
  };
  for (const Case& c : cases) {
    RecordingPage page(96);
    SetActFont("Arial", fsRegular, 12);
    ActCurY = 3.0;
    DrawActMarkupText(c.text, 1.0, 3.0);
    std::vector<std::string> drawn;
    for (const Drawn& d : page.texts()) {
      drawn.push_back(d.text);
      // In every quirk each segment keeps the full 12 pt size.
      EXPECT_NEAR(d.drawnPixels, PixelsOfPoints(12, 96), 1e-9) << c.text;
      EXPECT_EQ(d.at.y(), page.texts()[0].at.y()) << c.text << ": all on the line's own y";
    }
    EXPECT_EQ(drawn, c.drawn);
  }
}

TEST_F(DrawPrimitivesTest, LastSegmentGoesToTheModulesCurrentLine) {
  RecordingPage page(96);
  SetWLFont("Arial", fsRegular, 12);
  WLCurY = 4.0;
  // The first segment lands at the given 3.0 in, but the tail goes to WLCurY at 4.0 in.
  DrawWLMarkupText("H<sub>2</sub>O", 1.0, 3.0);
  const std::vector<Drawn> texts = page.texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2].at.y() - texts[0].at.y(), 96) << "one inch lower, on WLCurY";
}

TEST_F(DrawPrimitivesTest, SuperscriptIsRaisedAndClearsTheScriptShift) {
  RecordingPage page(100);
  SetActFont("Arial", fsRegular, 12);
  // A shift left over from wrapping, which drawing the markup must clear.
  ActScriptShift = 0.04;
  ActCurY = 1.0;
  DrawActMarkupText("x<sup>2</sup>+1", 1.0, 1.0);
  EXPECT_EQ(ActScriptShift, 0.0);
  const std::vector<Drawn> texts = page.texts();
  ASSERT_EQ(texts.size(), 3u);
  // The superscript's top is 4 px, 0.04 in at 100 ppi, above the line's top at 100.
  EXPECT_EQ(TopOf(texts[1]), 100 - 4);
}

TEST_F(DrawPrimitivesTest, TextWithBothKindsDrawsEachSegmentInItsPlace) {
  RecordingPage page(100);
  SetActFont("Arial", fsRegular, 12);
  ActCurY = 1.0;
  DrawActMarkupText("a<sub>1</sub>b<sup>2</sup>c", 1.0, 1.0);
  const std::vector<Drawn> texts = page.texts();
  ASSERT_EQ(texts.size(), 5u);
  // The line top is 100; the subscript sits 0.06 in lower at 106 and the superscript 0.04 in
  // higher at 96.
  const std::vector<double> tops = {100, 106, 100, 96, 100};
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(TopOf(texts[i]), tops[i]) << i;
  EXPECT_EQ(texts[4].text, "c");
}

TEST_F(DrawPrimitivesTest, FivePointFontKeepsItsScriptSegmentsAtFive) {
  RecordingPage page(48);
  SetActFont("Arial", fsRegular, 5);
  ActCurY = 1.0;
  DrawActMarkupText("H<sub>2</sub>O", 1.0, 1.0);
  const std::vector<Drawn> texts = page.texts();
  ASSERT_EQ(texts.size(), 3u);
  // At 5 pt the script segments are not made a point smaller: every segment is 5 × 48 / 72 = 3.333
  // px.
  for (const Drawn& d : texts) EXPECT_NEAR(d.drawnPixels, PixelsOfPoints(5, 48), 1e-9) << d.text;
}

TEST_F(DrawPrimitivesTest, WrappersCutWithTheSurfacesWidths) {
  RecordingPage page(96);
  SetActFont("Arial", fsRegular, 12);
  const std::string text = "Salt water boils";
  // The column is exactly as wide as the whole text.
  ActColWidth = ActTextWidth(text);
  ActWrapRest = text;
  WrapActLine();
  EXPECT_EQ(ActWrapLine, text) << "exactly as wide as the column: taken whole";
  EXPECT_TRUE(ActWrapRest.empty());

  // The column is exactly the width of "Salt water"; a prefix must be narrower than the column, so
  // only "Salt" goes.
  ActColWidth = ActTextWidth("Salt water");
  ActWrapRest = text;
  WrapActLine();
  EXPECT_EQ(ActWrapLine, "Salt") << "a prefix exactly as wide as the column does not fit";
  EXPECT_EQ(ActWrapRest, "water boils");

  SetWLFont("Arial", fsRegular, 12);
  // Half a pixel at 96 ppi more than the prefix, so "Antidisestablish" fits and one more letter
  // does not.
  ClueWidth = WLTextWidth("Antidisestablish") + 0.5 / 96;
  WLWrapRest = "Antidisestablishmentarianism rules";
  WrapWLLine();
  EXPECT_EQ(WLWrapLine, "Antidisestablish") << "a long word: its longest fitting prefix";
  EXPECT_EQ(WLWrapRest, "mentarianism rules");

  ActColWidth = 5.0;
  ActWrapRest = "H<sub>2</sub>O";
  ActScriptShift = 0.0;
  WrapActLine();
  // Wrapping text that holds markup leaves ActScriptShift at 0.04, which the markup drawer later
  // clears.
  EXPECT_EQ(ActScriptShift, 0.04);
}

TEST_F(DrawPrimitivesTest, WordListTwinKeepsToItsOwnVariables) {
  RecordingPage page(96);
  ActPageCounter = 1;
  ActPageNo = 1;
  // These Act values are set first, and the WL font must leave them as they are.
  ActPenFactor = 3;
  ActLineHeight = 0.5;
  SetWLFont("Arial", fsRegular, 12);
  EXPECT_EQ(ActPenFactor, 3) << "the word list font keeps no pen factor";
  EXPECT_EQ(ActLineHeight, 0.5);
  EXPECT_GT(WLLineHeight, 0.1);

  WLPageNo = 2;
  // WLPageNo is 2 while WLPageCounter is not yet 2, so this text is skipped.
  DrawWLTextAt("not yet", 1, 1);
  WLPageCounter = 2;
  DrawWLTextAt("page two", 1, 1);
  ASSERT_EQ(page.texts().size(), 1u);
  EXPECT_EQ(page.texts()[0].text, "page two");

  ActScriptShift = 0.5;
  ClueWidth = 1.0;
  // The WL wrapper uses ClueWidth; the 100 in ActColWidth would fit the whole text if it were
  // read.
  ActColWidth = 100.0;
  WLWrapRest = "H<sub>2</sub>O is the formula of water, as every pupil knows";
  WrapWLLine();
  // Stripping the tags measures only the visible text of the wrapped line.
  EXPECT_LT(WLTextWidth(StripMarkup(WLWrapLine)), 1.0);
  EXPECT_FALSE(WLWrapRest.empty());
  EXPECT_EQ(ActScriptShift, 0.5) << "the word list wrapper keeps no script shift";
}

// A clue wrapped to the first of two columns and drawn on a preview or a
// picture: every line ends inside its column, at every resolution a page is
// drawn at and every clue font size. Only the pixel the edge falls in, and
// the one a rounded start can push it into, may be touched.
TEST_F(DrawPrimitivesTest, WrappedClueStaysInsideItsColumnAtEveryResolution) {
  // A numbered item long enough to wrap many times in its column, starting with the item number's
  // padding.
  std::string clue = "  7. ";
  for (int i = 0; i < 12; ++i) {
    clue += "Two owls saw a wren by the mill; we go up to it and wave at them. ";
  }
  // Each of the two columns gets half the printable width left after the gutter.
  const double column = (PageWidthIn - LeftMargin - RightMargin - Gutter) / 2;
  for (int ppi : {48, 55, 61, 80, 96, 110}) {
    for (int points = 8; points <= 16; ++points) {
      ImagePage page(ppi);
      SetActFont("Arial", fsRegular, points);
      ActColWidth = column;
      ActWrapRest = clue;
      ActCurY = TopMargin;
      double widest = 0.0;
      while (!ActWrapRest.empty()) {
        WrapActLine();
        widest = std::max(widest, ActTextWidth(ActWrapLine));
        DrawActMarkupText(ActWrapLine, LeftMargin, ActCurY);
        ActCurY += ActLineHeight;
        // Follow-on lines start with six spaces, so the measured widths include that indent.
        if (!ActWrapRest.empty()) ActWrapRest = "      " + ActWrapRest;
      }
      // Makes sure the lines reach close to the edge, so the check beyond it has something to
      // catch.
      ASSERT_GT(widest, 0.9 * column) << "the lines fill their column";
      const QImage& image = page.Finish();
      // The pixel that the column's right edge falls in, truncated.
      const int edge = static_cast<int>((LeftMargin + column) * ppi);
      const int top = static_cast<int>(TopMargin * ppi);
      const int height = static_cast<int>((ActCurY - TopMargin) * ppi);
      const QRect ink = InkBox(image, QRect(edge + 2, top, image.width() - edge - 2, height));
      // Ink within the two inches left of the edge shows the clue was drawn, so an empty box
      // beyond the edge means something.
      ASSERT_FALSE(InkBox(image, QRect(edge - 2 * ppi, top, 2 * ppi, height)).isEmpty());
      EXPECT_TRUE(ink.isEmpty()) << points << " pt at " << ppi << " ppi: ink up to x = "
                                 << ink.right() << ", the column ends at " << edge;
    }
  }
}

TEST_F(DrawPrimitivesTest, ItemNumbersArePaddedToTwoCharacters) {
  const std::vector<std::pair<int, std::string>> cases = {
      {7, " 7. "}, {0, " 0. "}, {12, "12. "}, {99, "99. "}, {100, "100. "}, {1234, "1234. "}};
  for (const auto& [n, text] : cases) EXPECT_EQ(FormatItemNumber(n), text);
}

}  // namespace
}  // namespace lexivane
