#include "pages/puzzle_grid_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/grid_size.h"
#include "pages/activity_drawers.h"
#include "tests/pages/page_surface.h"
#include "tests/pages/puzzle_fixture.h"

namespace lexivane {
namespace {

using test::InkBox;
using test::RecordingPage;

class PuzzleGridDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseDefaultSettings();
    test::UseLetterPdfPrinter();
    WLTopic = "Animals";
  }

  // The pixels of cell (col, row) of the last drawn grid, `inset` pixels in
  // from its edges.
  static QRect CellPixels(int col, int row, int ppi, int inset) {
    const double top = GridY0 + CellH / 4;  // half a grid line height below GridY0
    const double left = GridLeft + (col - PuzLeft) * CellW;
    const double cellTop = top + (row - PuzTop) * CellH;
    return QRect(QPoint(InchesToPixels(left, ppi) + inset, InchesToPixels(cellTop, ppi) + inset),
                 QPoint(InchesToPixels(left + CellW, ppi) - inset,
                        InchesToPixels(cellTop + CellH, ppi) - inset));
  }

  static bool AllInk(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (!test::IsInk(image.pixel(x, y))) return false;
      }
    }
    return true;
  }
};

struct SurfaceCase {
  int ppi;
  int mode;
};
const SurfaceCase kSurfaces[] = {{100, kPreviewPage}, {300, kPrinterPage}};

// A teacher's crossword of `cols` by `rows` whose letter cells, W and M by
// turns, alternate with blank ones, each the start of a word: every letter
// and every number, up to three digits, has a blank cell on its right to
// run into.
void UseCheckerboardCrossword(int cols, int rows) {
  for (auto& column : PuzLetterGrid) column.fill(kCellBlock);
  for (auto& column : PuzStartGrid) column.fill(kCellEmpty);
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      if ((col + row) % 2 != 0) continue;
      test::SetGridCell(col, row, col % 4 < 2 ? 'W' : 'M');
      PuzStartGrid[col][row] = kCellBlock;
    }
  }
  PuzLeft = 1;
  PuzTop = 1;
  PuzRight = cols;
  PuzBottom = rows;
  CurActivity = kActCrossword;
  WhichForm = 2;
  CWPGrid = 0;
  CWPShading = kShadeClear;
  ActLineWidth = 1;  // lines one pixel wide, as the cell's pixels beside them are taken
}

// The widest letters and numbers on the narrowest cells a page gets: the
// widest grid, a large grid font, wide margins, coarse and fine surfaces.
// Neither touches its cell's right line nor crosses it.
TEST_F(PuzzleGridDrawTest, WidestLettersAndNumbersStayInsideTheSmallestCells) {
  struct Case {
    int ppi, mode, cols, rows, gridFont;
    float sideMargins;
  };
  const std::vector<Case> cases = {
      {100, kPreviewPage, 36, 20, 12, 0.5f}, {55, kPreviewPage, 36, 20, 24, 0.5f},
      {300, kPrinterPage, 25, 10, 24, 0.5f},  {200, kPreviewPage, 36, 20, 12, 1.25f},
      {61, kPreviewPage, 30, 12, 16, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + " columns, " + std::to_string(c.gridFont) + " pt, at " +
                 std::to_string(c.ppi));
    UseCheckerboardCrossword(c.cols, c.rows);
    CWPFontSize = c.gridFont;
    LeftMargin = RightMargin = c.sideMargins;
    test::ImagePage page(c.ppi);
    ActPrintMode = c.mode;
    DrawCrosswordGrid();
    ASSERT_GT(PuzClueNumber, 100);
    const QImage& image = page.Finish();
    std::string fault;  // the first cell whose text reaches its right line
    for (int row = 1; row <= c.rows && fault.empty(); ++row) {
      for (int col = 2 - row % 2; col < c.cols && fault.empty(); col += 2) {
        const QRect cell = CellPixels(col, row, c.ppi, 0);
        const QRect blank = CellPixels(col + 1, row, c.ppi, 0);
        const int line = blank.left();
        const QRect beside(line - 1, cell.top() + 1, 1, cell.height() - 2);
        const QRect beyond(line + 1, cell.top() + 1, blank.right() - line - 1, cell.height() - 2);
        const std::string at = std::to_string(col) + "," + std::to_string(row);
        ASSERT_FALSE(InkBox(image, cell.adjusted(1, 1, -2, -1)).isEmpty()) << at;
        if (!InkBox(image, beside).isEmpty()) fault = "touches the line at " + at;
        if (!InkBox(image, beyond).isEmpty()) fault = "crosses the line at " + at;
      }
    }
    EXPECT_EQ(fault, "");
  }
}

TEST_F(PuzzleGridDrawTest, SolidShadesOnlyBlankCellsEnclosedByLetters) {
  CWPShading = kShadeSolid;
  for (int activity : {kActCrossword, kActKrissKrossClues, kActKrissKrossFirstLetter,
                       kActKrissKrossWords}) {
    for (int form : {1, 2}) {
      for (const SurfaceCase& surface : kSurfaces) {
        SCOPED_TRACE(std::to_string(activity) + " form " + std::to_string(form) + " at " +
                     std::to_string(surface.ppi));
        test::UseSmallLayout(activity);
        WhichForm = form;
        const QImage image = test::RenderActivityPage(surface.ppi, surface.mode);
        const int inset = surface.ppi / 50;
        EXPECT_TRUE(AllInk(image, CellPixels(2, 2, surface.ppi, inset)));
        // Blank cells on the rectangle's border stay white.
        EXPECT_TRUE(InkBox(image, CellPixels(4, 2, surface.ppi, inset)).isEmpty());
        EXPECT_TRUE(InkBox(image, CellPixels(4, 1, surface.ppi, inset)).isEmpty());
      }
    }
  }
}

TEST_F(PuzzleGridDrawTest, WordOutlineHasNoLineAlongBlankCells) {
  test::UseSmallLayout(kActKrissKrossWords);
  const int ppi = 100;
  const QImage image = test::RenderActivityPage(ppi);
  const QRect blank = CellPixels(4, 2, ppi, 0);  // O on its left, S below it
  const QRect lastLetter = CellPixels(4, 3, ppi, 0);
  const int rightEdge = blank.right();
  auto inkAcross = [&](int y) { return !InkBox(image, QRect(rightEdge - 2, y, 5, 1)).isEmpty(); };
  EXPECT_FALSE(inkAcross(blank.center().y())) << "a blank cell gets no right edge";
  EXPECT_TRUE(inkAcross(lastLetter.center().y())) << "the last letter closes the word";
  // The blank cell's top edge is nobody's: (4, 1) is blank as well.
  EXPECT_TRUE(InkBox(image, QRect(blank.left() + 5, blank.top() - 2, blank.width() - 10, 5)).isEmpty());
  // Its left and bottom edges belong to O and S.
  EXPECT_FALSE(InkBox(image, QRect(blank.left() - 2, blank.center().y(), 5, 1)).isEmpty());
  EXPECT_FALSE(InkBox(image, QRect(blank.center().x(), blank.bottom() - 2, 1, 5)).isEmpty());
}

TEST_F(PuzzleGridDrawTest, FullCrosswordGridShadesEveryBlankCell) {
  test::UseSmallLayout(kActCrossword);
  CWPGrid = 1;
  CWPShading = kShadeSolid;
  const int ppi = 100;
  const QImage image = test::RenderActivityPage(ppi);
  for (const QPoint cell : {QPoint(2, 2), QPoint(4, 1), QPoint(4, 2)}) {
    EXPECT_TRUE(AllInk(image, CellPixels(cell.x(), cell.y(), ppi, 2))) << cell.x() << "," << cell.y();
  }
  EXPECT_TRUE(InkBox(image, CellPixels(2, 1, ppi, 3)).isEmpty()) << "letter cells stay white";
  // The frame doubles the border 0.01 in outside it: two lines a pixel apart.
  const QRect grid = CellPixels(1, 1, ppi, 0);
  const QRect aboveTopLeft(grid.left() + 10, grid.top() - 3, 1, 5);
  EXPECT_EQ(InkBox(image, aboveTopLeft).height(), 2);
}

// With the rectangular grid the unused squares are told from the squares to
// fill only by their shading, so "Clear" is drawn as "Solid" there, on both
// copies and every surface; the word outline grid keeps "Clear" clear.
TEST_F(PuzzleGridDrawTest, RectangularGridNeverLeavesItsUnusedSquaresClear) {
  enum Look { kWhite, kBlack, kHatched };
  struct Case {
    int grid;
    int style;
    Look blank;
  } cases[] = {
      {1, kShadeClear, kBlack},
      {1, kShadeSolid, kBlack},
      {1, kShadeCross, kHatched},
      {0, kShadeClear, kWhite},
  };
  for (const Case& c : cases) {
    for (int form : {1, 2}) {
      for (const SurfaceCase& surface : kSurfaces) {
        SCOPED_TRACE(std::to_string(c.grid) + " style " + std::to_string(c.style) + " form " +
                     std::to_string(form) + " at " + std::to_string(surface.ppi));
        test::UseSmallLayout(kActCrossword);
        CWPGrid = c.grid;
        CWPShading = c.style;
        WhichForm = form;
        const QImage image = test::RenderActivityPage(surface.ppi, surface.mode);
        const QRect blank = CellPixels(2, 2, surface.ppi, surface.ppi / 50);
        EXPECT_EQ(AllInk(image, blank), c.blank == kBlack);
        EXPECT_EQ(InkBox(image, blank).isEmpty(), c.blank == kWhite);
        EXPECT_EQ(CWPShading, c.style) << "the setting stays as chosen";
      }
    }
  }
}

TEST_F(PuzzleGridDrawTest, PreviewOfPageTwoDrawsNothingOfTheGrid) {
  test::UseSmallLayout(kActCrossword);
  test::AddAcrossEntries(80);  // the list goes on to page 2
  WhichForm = 2;
  CWPGrid = 1;
  CWPShading = kShadeDiagCross;
  const int ppi = 100;
  const double secondColumn = LeftMargin + (PageWidthIn - LeftMargin - RightMargin + Gutter) / 2;
  for (int pageNo : {1, 2}) {
    RecordingPage page(ppi);
    ActPageNo = pageNo;
    DrawActivityPage(page.painter(), pageNo, 850, 1100, kPreviewPage, ppi, ppi);
    bool anyLine = false;
    bool anyLetter = false;
    for (const test::Drawn& d : page.drawn()) {
      if (d.text.empty()) anyLine = true;
      if (d.text == "C" || d.text == "1") anyLetter = true;
    }
    EXPECT_EQ(anyLine, pageNo == 1) << pageNo;
    EXPECT_EQ(anyLetter, pageNo == 1) << pageNo;
    if (pageNo == 2) {
      // Only the list's columns.
      for (const test::Drawn& d : page.texts()) {
        const double x = d.at.x() / ppi;
        EXPECT_TRUE(std::abs(x - LeftMargin) < 0.011 || std::abs(x - secondColumn) < 0.011)
            << d.text << " at " << x;
      }
    }
  }
}

// Probe points, as fractions of a 2-inch cell, that lie on one family of
// hatching lines and at least 7 pixels away from every other family.
enum Probe { kOnFMain, kOnFHalf, kOnFQuarter, kOnBMain, kOnBHalf, kOnBQuarter, kOnH, kOnV, kOffLines };
const std::map<Probe, QPointF> kProbes = {
    {kOnFMain, {0.4, 0.4}},    {kOnFHalf, {0.7, 0.2}},    {kOnFQuarter, {0.6, 0.35}},
    {kOnBMain, {0.6, 0.4}},    {kOnBHalf, {0.35, 0.15}},  {kOnBQuarter, {0.4, 0.35}},
    {kOnH, {0.1, 0.75}},       {kOnV, {0.75, 0.1}},       {kOffLines, {0.05, 0.4}}};

TEST_F(PuzzleGridDrawTest, EachShadingStyleDrawsItsLines) {
  struct Case {
    int style;
    std::vector<Probe> inked;
  };
  const std::vector<Case> cases = {
      {kShadeSolid, {kOnFMain, kOnFHalf, kOnFQuarter, kOnBMain, kOnBHalf, kOnBQuarter, kOnH, kOnV, kOffLines}},
      {kShadeClear, {}},
      {kShadeHorizontal, {kOnH}},
      {kShadeVertical, {kOnV}},
      {kShadeFDiagonal, {kOnFMain, kOnFHalf, kOnFQuarter}},
      {kShadeBDiagonal, {kOnBMain, kOnBHalf, kOnBQuarter}},
      {kShadeCross, {kOnH, kOnV}},
      {kShadeDiagCross, {kOnFMain, kOnFHalf, kOnFQuarter, kOnBMain, kOnBHalf, kOnBQuarter}},
      {kShadeFDiagonalLite, {kOnFMain, kOnFHalf}},
      {kShadeBDiagonalLite, {kOnBMain, kOnBHalf}},
      {kShadeDiagCrossLite, {kOnFMain, kOnFHalf, kOnBMain, kOnBHalf}},
      {11, {}},
      {-1, {}},
  };
  const int ppi = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    test::ImagePage page(ppi);
    SetActFont(WLFontName, fsRegular, 12);
    CellLeft = 1.0;
    CellRight = 3.0;
    CellTop = 2.0;
    CellBottom = 4.0;
    ShadeGridCell(c.style);
    const QImage image = page.Finish();
    for (const auto& [probe, at] : kProbes) {
      const QPoint pixel(100 + RoundHalfEven(at.x() * 200), 200 + RoundHalfEven(at.y() * 200));
      const bool expected = std::find(c.inked.begin(), c.inked.end(), probe) != c.inked.end();
      EXPECT_EQ(!InkBox(image, QRect(pixel - QPoint(1, 1), QSize(3, 3))).isEmpty(), expected)
          << "probe " << probe;
    }
    // Nothing strays outside the cell.
    const QRect ink = InkBox(image);
    if (!ink.isEmpty()) {
      EXPECT_TRUE(QRect(99, 199, 203, 203).contains(ink));
    }
  }
}

TEST_F(PuzzleGridDrawTest, GridFontShrinksAPointAtATimeUntilTheGridFits) {
  // Line heights of the grid font at each size, measured as the drawer does.
  const int ppi = 96;  // surface font sizes equal the points
  std::map<int, double> lineHeight;
  std::map<int, int> pixelSize;
  {
    RecordingPage page(ppi);
    for (int size = 5; size <= 25; ++size) {
      SetActFont(WLFontName, fsRegular, size);
      lineHeight[size] = ActLineHeight;
      pixelSize[size] = ActCanvas->font().pixelSize();
    }
  }
  test::UseSmallLayout(kActCrossword);
  PuzBottom = 12;  // a grid of 12 rows, blocks below the letters
  double gridY0 = 0;
  {
    RecordingPage page(ppi);
    DrawCrosswordGrid();
    gridY0 = GridY0;  // fixed by the heading, whatever the grid font
  }
  struct Case {
    int setting;
    int fitsFrom;  // the largest size whose grid fits the page
    int grid;
    int numbers;
  };
  const std::vector<Case> cases = {
      {12, 12, 12, 8}, {12, 10, 10, 8}, {12, 5, 8, 6},  // stops at 8 without fitting
      {8, 5, 7, 10},                                     // 8 tries 7 and keeps it
      {20, 20, 20, 14}, {16, 14, 14, 10}, {24, 24, 24, 14}, {9, 9, 9, 8}, {19, 19, 19, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.setting) + " fits from " + std::to_string(c.fitsFrom));
    CWPFontSize = c.setting;
    const double needed = PuzGridRows * 2 * lineHeight[c.fitsFrom];
    const double nextNeeded = PuzGridRows * 2 * lineHeight[c.fitsFrom + 1];
    BottomMargin = static_cast<float>(PageHeightIn - gridY0 - (needed + nextNeeded) / 2);
    RecordingPage page(ppi);
    DrawCrosswordGrid();
    EXPECT_DOUBLE_EQ(CellH, 2 * lineHeight[c.grid]);
    EXPECT_EQ(ActCanvas->font().pixelSize(), pixelSize[c.grid]) << "the grid font stays in force";
    std::vector<std::string> numbers;
    for (const test::Drawn& d : page.texts()) {
      if (d.text == "1" || d.text == "2" || d.text == "3") {
        numbers.push_back(d.text);
        EXPECT_EQ(d.pixelSize, pixelSize[c.numbers]) << d.text;
      }
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(PuzClueNumber, 3);
  }
}

TEST_F(PuzzleGridDrawTest, LargeClueFontIsLoweredTo16ForGood) {
  const int ppi = 96;
  int pixels16 = 0;
  {
    RecordingPage page(ppi);
    SetActFont(WLFontName, fsRegular, 16);
    pixels16 = ActCanvas->font().pixelSize();
  }
  for (int activity : {kActCrossword, kActKrissKrossWords}) {
    test::UseSmallLayout(activity);
    CWCFontSize = 20;
    TopLeft = "Science";
    RecordingPage page(ppi);
    if (activity == kActCrossword) {
      DrawCrosswordGrid();
    } else {
      DrawKrissKrossGrid();
    }
    EXPECT_EQ(CWCFontSize, 16);
    ASSERT_FALSE(page.texts().empty());
    EXPECT_EQ(page.texts().front().pixelSize, pixels16) << page.texts().front().text;
  }
  CWCFontSize = 14;  // smaller sizes stay
  RecordingPage page(ppi);
  DrawCrosswordGrid();
  EXPECT_EQ(CWCFontSize, 14);
}

TEST_F(PuzzleGridDrawTest, FewColumnsGiveCentredSquareCellsManyGiveNarrowOnes) {
  test::UseSmallLayout(kActKrissKrossWords);
  const double width = PageWidthIn - LeftMargin - RightMargin;
  {
    RecordingPage page(100);
    DrawKrissKrossGrid();
    EXPECT_EQ(PuzGridCols, 4);
    EXPECT_EQ(PuzGridRows, 3);
    EXPECT_DOUBLE_EQ(CellW, CellH);
    EXPECT_DOUBLE_EQ(GridLeft + 2 * CellW, LeftMargin + width / 2);
  }
  PuzRight = 36;
  {
    RecordingPage page(100);
    DrawKrissKrossGrid();
    EXPECT_EQ(PuzGridCols, 36);
    EXPECT_DOUBLE_EQ(CellW, (width - 0.02) / 36);
    EXPECT_LT(CellW, CellH);
    EXPECT_DOUBLE_EQ(GridLeft, LeftMargin);
  }
}

TEST_F(PuzzleGridDrawTest, LettersFollowTheCopyAndTheHelpLetter) {
  struct Case {
    int activity;
    int form;
    std::string help;
    std::string shown;  // the letters drawn, in reading order
  };
  const std::vector<Case> cases = {
      {kActCrossword, 1, "", ""},
      {kActCrossword, 1, "e", "E"},
      {kActKrissKrossWords, 1, "E", "E"},
      {kActKrissKrossClues, 1, "c", "C"},  // CAT and CUB share their C
      {kActCrossword, 1, "#", ""},
      {kActKrissKrossWords, 1, " ", ""},
      {kActCrossword, 2, "", "CATUOBYES"},
      {kActKrissKrossFirstLetter, 3, "e", "CATUOBYES"},  // both copies: the teacher grid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.activity) + " form " + std::to_string(c.form) + " '" + c.help + "'");
    test::UseSmallLayout(c.activity);
    WhichForm = c.form;
    CWPLetter = c.help;
    RecordingPage page(100);
    if (c.activity == kActCrossword) {
      DrawCrosswordGrid();
    } else {
      DrawKrissKrossGrid();
    }
    const double lineHeight = CellH / 2;
    const double top = GridY0 + lineHeight / 2;
    std::string shown;
    for (const test::Drawn& d : page.texts()) {
      const double y = d.top / 100.0;
      if (d.text.size() != 1 || y < top || !std::isalpha(static_cast<unsigned char>(d.text[0]))) continue;
      shown += d.text;
      // Crossword letters sit in the lower half under the number, kriss-kross
      // letters half a line down.
      const int row = static_cast<int>((y - top) / CellH) + 1;
      const double rowTop = top + (row - 1) * CellH;
      const double drop = c.activity == kActCrossword ? lineHeight : lineHeight / 2;
      EXPECT_NEAR(y, rowTop + drop, 0.011) << d.text;
      EXPECT_NEAR(std::fmod(d.at.x() / 100.0 - GridLeft, CellW), LetterDX, 0.011) << d.text;
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(PuzzleGridDrawTest, CrosswordNumbersSitInTheTopLeftOfStartCells) {
  test::UseSmallLayout(kActCrossword);
  RecordingPage page(100);
  DrawCrosswordGrid();
  const double top = GridY0 + CellH / 4;
  std::map<std::string, QPointF> numbers;
  for (const test::Drawn& d : page.texts()) {
    if (d.text.size() == 1 && std::isdigit(static_cast<unsigned char>(d.text[0]))) {
      numbers[d.text] = d.at / 100.0;
    }
  }
  ASSERT_EQ(numbers.size(), 3u);
  const std::map<std::string, QPoint> cells = {{"1", {1, 1}}, {"2", {3, 1}}, {"3", {1, 3}}};
  for (const auto& [number, cell] : cells) {
    EXPECT_NEAR(numbers[number].x(), GridLeft + (cell.x() - 1) * CellW + 0.03, 0.011) << number;
    // Numbers are drawn after the grid font, so measure their top with the
    // baseline of the number size (8 points at a 12-point grid).
    EXPECT_GT(numbers[number].y(), top + (cell.y() - 1) * CellH + 0.02) << number;
    EXPECT_LT(numbers[number].y(), top + (cell.y() - 1) * CellH + CellH / 2) << number;
  }
  // The list goes on below the grid and its spacing.
  EXPECT_DOUBLE_EQ(ActCurY, top + 3 * CellH + 2 * ActHeadSpace);
}

}  // namespace
}  // namespace lexivane
