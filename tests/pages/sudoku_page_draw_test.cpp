/*
 * Tests for drawing the sudoku activity page. Each test sets shared globals such as settings,
 * form, help, line width and margins, then draws a page with DrawActivityPage or
 * test::RenderActivityPage. It then checks either the recorded text positions or the ink in a
 * rendered image. The grid geometry helpers read GridY0, AvailHeight and SudLine as the last draw
 * left them, so they are only meaningful after a page has been drawn. Puzzle strings are read
 * column by column: cell (row, col) is character (col - 1) * 9 + row - 1.
 */
#include "pages/sudoku_page_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

#include "data/sudoku_file.h"
#include "engine/sudoku_candidates.h"
#include "pages/puzzle_grid_draw.h"
#include "tests/pages/page_surface.h"
#include "tests/pages/puzzle_fixture.h"

namespace lexivane {
namespace {

using test::InkBox;
using test::RecordingPage;

constexpr double kWidth = 7.5;  // the text width between the default margins

class SudokuPageDrawTest : public ::testing::Test {
 protected:
  // Runs before every test, so globals changed by an earlier test do not carry over into this one.
  void SetUp() override {
    test::UseDefaultSettings();
    test::UseLetterPdfPrinter();
    test::UseSudokuPage();
  }

  // Top edges of the two grids of the page last drawn.
  static double SecondTop() { return GridY0; }
  // The first grid sits nine rows plus 0.52 in plus 0.02 in per SudLine unit above the second
  // grid. With SudLine 1 the gap is 0.54 in.
  static double FirstTop() { return GridY0 - 9 * AvailHeight - 0.52 - 0.02 * SudLine; }

  // Pixels of cell (row, col) of a puzzle grid, `inset` pixels in from its
  // lines.
  static QRect CellPixels(double top, int row, int col, int ppi, int inset) {
    // 7.5 / 18 is about 0.417 in, so the nine puzzle cells span half the text width.
    const double cellW = kWidth / 18;
    const double left = LeftMargin + (col - 1) * cellW;
    // Rows are AvailHeight tall rather than cellW, so cells need not be square.
    const double cellTop = top + (row - 1) * AvailHeight;
    // Shrinking each side by `inset` keeps the grid lines out of the rectangle, so only ink inside
    // the cell counts.
    return QRect(QPoint(InchesToPixels(left, ppi) + inset, InchesToPixels(cellTop, ppi) + inset),
                 QPoint(InchesToPixels(left + cellW, ppi) - inset,
                        InchesToPixels(cellTop + AvailHeight, ppi) - inset));
  }

  // The digits drawn in a grid, by (row, column) found from where they sit.
  static std::map<std::pair<int, int>, std::string> DigitsByCell(RecordingPage& page, double top,
                                                                 double cellW, int ppi) {
    std::map<std::pair<int, int>, std::string> cells;
    for (const test::Drawn& d : page.texts()) {
      const double y = d.top / ppi;
      // Drops texts above or below the grid's nine rows, such as a heading or the other grid.
      if (y < top || y > top + 9 * AvailHeight) continue;
      // Truncation picks the row: a text whose top is 2.5 rows below `top` lands in row 3.
      const int row = static_cast<int>((y - top) / AvailHeight) + 1;
      const int col = static_cast<int>((d.at.x() / ppi - LeftMargin) / cellW) + 1;
      // Appends rather than assigns, because a cell can receive several text pieces.
      cells[{row, col}] += d.text;
    }
    return cells;
  }
};

TEST_F(SudokuPageDrawTest, StringsRunDownTheColumns) {
  // Read column by column, "530070000" fills column 1: 5 in row 1, 3 in row 2 and 7 in row 5, as
  // `expected` states.
  ActWordList[0] = "530070000" + std::string(72, '0');
  const int ppi = 96;
  RecordingPage page(ppi);
  // 816 by 1056 pixels is letter paper (8.5 by 11 in) at 96 ppi.
  DrawActivityPage(page.painter(), 1, 816, 1056, kPreviewPage, ppi, ppi);
  const auto cells = DigitsByCell(page, FirstTop(), kWidth / 18, ppi);
  const std::map<std::pair<int, int>, std::string> expected = {
      {{1, 1}, "5"}, {{2, 1}, "3"}, {{5, 1}, "7"}};
  EXPECT_EQ(cells, expected);
}

struct Surface {
  int ppi;
  int mode;
};
// A coarse preview and a fine printer surface, so the checks hold at both resolutions.
const Surface kSurfaces[] = {{100, kPreviewPage}, {300, kPrinterPage}};

TEST_F(SudokuPageDrawTest, TeacherKeyIsRedExactlyWhereThePuzzleIsEmpty) {
  struct Case {
    int form;
    int useRed;
    bool solution;  // the teacher copy shows the solution
    bool red;
  };
  const std::vector<Case> cases = {
      {1, 1, false, false}, {2, 1, true, true}, {3, 1, true, true}, {2, 0, true, false}};
  for (const Case& c : cases) {
    for (const Surface& surface : kSurfaces) {
      SCOPED_TRACE("form " + std::to_string(c.form) + " red " + std::to_string(c.useRed) + " at " +
                   std::to_string(surface.ppi));
      WhichForm = c.form;
      TeachUseRed = c.useRed;
      const QImage image = test::RenderActivityPage(surface.ppi, surface.mode);
      // One twentieth of an inch: 5 pixels at 100 ppi, 15 at 300.
      const int inset = surface.ppi / 20;
      const std::pair<double, const char*> grids[] = {{FirstTop(), test::kSudokuPuzzle1},
                                                      {SecondTop(), test::kSudokuPuzzle2}};
      for (const auto& [top, puzzle] : grids) {
        for (int row = 1; row <= 9; ++row) {
          for (int col = 1; col <= 9; ++col) {
            const bool empty = puzzle[(col - 1) * 9 + row - 1] == '0';
            const QRect cell = CellPixels(top, row, col, surface.ppi, inset);
            const bool red = !InkBox(image, test::IsReddish, cell).isEmpty();
            // Dark pixels: the edges of a red digit are pink, never dark.
            const bool black =
                !InkBox(image, [](QRgb p) { return qRed(p) < 160 && qGreen(p) < 160; }, cell).isEmpty();
            // Red ink may appear only in the puzzle's empty cells, and only when the solution is
            // shown in red.
            ASSERT_EQ(red, c.red && empty) << row << "," << col;
            // Dark ink belongs to the given digits, plus the empty cells when the solution is
            // shown in black.
            ASSERT_EQ(black, !empty || (c.solution && !c.red)) << row << "," << col;
          }
        }
      }
    }
  }
}

TEST_F(SudokuPageDrawTest, LineWidthsPerSurface) {
  struct Case {
    int mode;
    int pdf;
    int sudLine;
    int ppi;
    int thin;
    int thick;
  };
  // Preview pens are SudLine pixels wide. Non-PDF printer pages make them three times as wide. A
  // PDF page keeps the preview widths. Box lines are twice the thin width: for example 300 ppi
  // with SudLine 2 gives 6 and 12.
  const std::vector<Case> cases = {
      {kPreviewPage, 0, 1, 100, 1, 2}, {kPreviewPage, 0, 2, 100, 2, 4},
      {kPrinterPage, 0, 1, 300, 3, 6}, {kPrinterPage, 0, 2, 300, 6, 12},
      {kPrinterPage, 1, 1, 300, 1, 2}, {kPrinterPage, 1, 2, 300, 2, 4},  // a PDF page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " pdf " + std::to_string(c.pdf) + " line " +
                 std::to_string(c.sudLine));
    PdfExporting = static_cast<std::uint8_t>(c.pdf);
    SudLine = c.sudLine;
    const QImage image = test::RenderActivityPage(c.ppi, c.mode);
    // Searches 0.08 in either side of where a line should lie: 8 pixels at 100 ppi, 24 at 300.
    const int window = RoundHalfEven(0.08 * c.ppi);
    // 0.08 in inside the grid's left edge, so the vertical strip crosses row lines away from any
    // column line.
    const int x = InchesToPixels(LeftMargin + 0.08, c.ppi);
    for (const auto& [line, width] : std::vector<std::pair<int, int>>{{1, c.thin}, {3, c.thick}, {9, c.thick}}) {
      for (double top : {FirstTop(), SecondTop()}) {
        const int y = InchesToPixels(top + line * AvailHeight, c.ppi);
        // The ink height within a one-pixel-wide strip across the line is the pen width.
        EXPECT_EQ(InkBox(image, QRect(x, y - window, 1, 2 * window)).height(), width) << "row line " << line;
        const int xl = InchesToPixels(LeftMargin + line * kWidth / 18, c.ppi);
        const int yl = InchesToPixels(top + 0.08, c.ppi);
        EXPECT_EQ(InkBox(image, QRect(xl - window, yl, 2 * window, 1)).width(), width)
            << "column line " << line;
      }
    }
  }
}

// An edited settings file can hold any SudLine; the printer's sixfold box
// pens must neither wrap round to a negative width nor shrink to a thin one.
TEST_F(SudokuPageDrawTest, OutlandishLineSettingStillGivesOrderedPens) {
  for (int sudLine : {-3, std::numeric_limits<int>::max() / 4}) {
    SCOPED_TRACE(sudLine);
    SudLine = sudLine;
    RecordingPage page(300);
    ActPrintMode = kPrinterPage;
    ActPageNo = 1;
    DrawActivityPage(page.painter(), 1, 2550, 3300, kPrinterPage, 300, 300);
    qreal thinnest = std::numeric_limits<qreal>::max();
    for (const test::Drawn& d : page.drawn()) {
      // Only the non-text drawings, the grid lines, are checked.
      if (!d.text.empty()) continue;
      EXPECT_GE(d.penWidth, 0);
      thinnest = std::min(thinnest, d.penWidth);
    }
    // A negative setting only has to give widths that are not negative. A huge one must keep every
    // line at least 1000 wide.
    if (sudLine > 0) {
      EXPECT_GE(thinnest, 1000) << "huge lines stay huge";
    }
  }
}

TEST_F(SudokuPageDrawTest, HelpGridListsTheCandidatesAcrossTheFullWidth) {
  SudHelp = 1;
  const int ppi = 100;
  const QImage image = test::RenderActivityPage(ppi);
  // Pixel rows through the middle of each grid, where the help text is written.
  const int firstMiddle = InchesToPixels(FirstTop() + 4.5 * AvailHeight, ppi);
  const int secondMiddle = InchesToPixels(SecondTop() + 4.5 * AvailHeight, ppi);
  const int halfWidth = InchesToPixels(LeftMargin + kWidth / 2, ppi);
  const int fullWidth = InchesToPixels(LeftMargin + kWidth, ppi);
  // The first grid's ink stops before the full width, while the second grid's ink reaches it.
  EXPECT_FALSE(InkBox(image, QRect(halfWidth - 2, firstMiddle, 5, 1)).isEmpty());
  EXPECT_TRUE(InkBox(image, QRect(fullWidth - 2, firstMiddle, 5, 1)).isEmpty());
  EXPECT_FALSE(InkBox(image, QRect(fullWidth - 2, secondMiddle, 5, 1)).isEmpty());

  RecordingPage page(ppi);
  DrawActivityPage(page.painter(), 1, 850, 1100, kPreviewPage, ppi, ppi);
  // Help cells are a ninth of the text width, twice as wide as puzzle cells.
  const auto cells = DigitsByCell(page, SecondTop(), kWidth / 9, ppi);
  std::map<std::pair<int, int>, std::string> expected;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      // SudCandidates is indexed [col][row] and is filled by the draw.
      const std::string& candidates = SudCandidates[col][row];
      if (!candidates.empty()) expected[{row, col}] = candidates;
      const char given = test::kSudokuPuzzle1[(col - 1) * 9 + row - 1];
      if (given != '0') {
        // A given cell's only candidate is its own digit.
        EXPECT_EQ(candidates, std::string(1, given)) << row << "," << col;
      }
    }
  }
  // The second grid carries the first puzzle's candidates, built from SudCandidates.
  EXPECT_EQ(cells, expected) << "the second puzzle is not drawn";
  EXPECT_EQ(SudCandidates[1][1], "123");  // an empty cell of the first puzzle
}

// The widest candidate sets, every digit in every cell of an empty puzzle,
// on the smallest help cells: wide margins, large clue fonts, small digits
// (the candidates start half a digit line above the cell's middle), coarse
// and fine surfaces. No set reaches past its cell's right line, nor below
// its bottom line.
TEST_F(SudokuPageDrawTest, WidestCandidatesStayInsideTheSmallestHelpCells) {
  struct Case {
    int ppi, mode, fontSize, digitSize;
    float sideMargins, topAndBottom;
  };
  const std::vector<Case> cases = {{100, kPreviewPage, 16, 14, 0.5f, 0.5f},
                                   {55, kPreviewPage, 12, 14, 0.5f, 0.5f},
                                   {300, kPrinterPage, 16, 14, 1.5f, 0.5f},
                                   {61, kPreviewPage, 16, 14, 2.0f, 0.5f},
                                   {100, kPreviewPage, 16, 8, 0.5f, 1.5f}};
  // Kept at 4 pixels so that half of the thickest pen falls outside every checked rectangle.
  const int pen = 4;  // pixels kept off a line's middle: more than half the widest pen
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fontSize) + " pt at " + std::to_string(c.ppi) + ", margins " +
                 std::to_string(c.sideMargins) + " and " + std::to_string(c.topAndBottom));
    // An all-zero puzzle leaves all nine digits as candidates in every cell, which is checked at
    // the ASSERT below.
    ActWordList[0] = std::string(81, '0');
    SudHelp = 1;
    CWCFontSize = c.fontSize;
    SudFontSize = c.digitSize;
    LeftMargin = RightMargin = c.sideMargins;
    TopMargin = BottomMargin = c.topAndBottom;
    double digitLineHeight = 0.0;
    {
      // The recording page gives SetActFont a surface to measure on. ActLineHeight is read while
      // that surface still exists.
      RecordingPage measuring(c.ppi);
      SetActFont(WLFontName, fsBold, SudFontSize);
      digitLineHeight = ActLineHeight;
    }
    const QImage image = test::RenderActivityPage(c.ppi, c.mode);
    ASSERT_EQ(SudCandidates[1][1], "123456789");
    // Help cells shrink with the side margins: 2 in margins leave 4.5 / 9 = 0.5 in per cell.
    const double cellW = (PageWidthIn - LeftMargin - RightMargin) / 9;
    auto px = [&c](double inches) { return InchesToPixels(inches, c.ppi); };
    std::string fault;  // the first cell whose candidates leave it
    for (int row = 1; row <= 9 && fault.empty(); ++row) {
      for (int col = 1; col <= 9 && fault.empty(); ++col) {
        const double left = LeftMargin + (col - 1) * cellW;
        const double top = SecondTop() + (row - 1) * AvailHeight;
        const double bottom = top + AvailHeight;
        const QRect cell(QPoint(px(left) + pen, px(top) + pen),
                         QPoint(px(left + cellW) - pen, px(bottom) - pen));
        // Right of the cell up to where the next cell's candidates start,
        // and below it down to where the next row's text starts.
        const QRect beyond(QPoint(px(left + cellW) + pen, cell.top()),
                           QPoint(px(left + cellW + 0.1) - 1, cell.bottom()));
        // The next row's candidates start half a digit line above that row's middle.
        const double nextText = bottom + AvailHeight / 2 - digitLineHeight / 2;
        const QRect below(QPoint(px(left + 0.1), px(bottom) + pen),
                          QPoint(cell.right(), px(nextText) - 1));
        const std::string at = std::to_string(row) + "," + std::to_string(col);
        ASSERT_FALSE(InkBox(image, cell).isEmpty()) << at;
        if (!InkBox(image, beyond).isEmpty()) fault = "past the right line of " + at;
        // With large digits the next text can start right under the line, leaving `below` empty,
        // so it is skipped.
        if (below.height() > 0 && !InkBox(image, below).isEmpty()) fault = "below " + at;
      }
    }
    EXPECT_EQ(fault, "");
  }
}

TEST_F(SudokuPageDrawTest, ThickerLinesMoveTheSecondGridDown) {
  RecordingPage page(100);
  SudLine = 1;
  DrawActivityPage(page.painter(), 1, 850, 1100, kPreviewPage, 100, 100);
  const double before = SecondTop();
  SudLine = 2;
  DrawActivityPage(page.painter(), 1, 850, 1100, kPreviewPage, 100, 100);
  // Each added SudLine unit moves the second grid down 0.02 in, matching the term in FirstTop.
  EXPECT_NEAR(SecondTop() - before, 0.02, 1e-9);
}

TEST_F(SudokuPageDrawTest, OpenedFileDrawsItsPuzzleAndLeavesTheMissingGridEmpty) {
  // A ".sud" file keeps one puzzle and its mask, no solution.
  SudFileName = (test::TempHome() / "page.sud").string();
  SudPuzzleLine = test::kSudokuPuzzle1;
  SudSecondLine = std::string(81, '0');
  // The puzzle goes through a write and a read, so what is drawn comes from the file, not the
  // settings.
  WriteSudokuFile();
  ReadSudokuFile();
  ASSERT_EQ(ActWordList.size(), 1u);
  ASSERT_TRUE(ActClueList.empty());
  const int ppi = 100;
  for (int form : {1, 2}) {
    for (int help : {0, 1}) {
      SCOPED_TRACE("form " + std::to_string(form) + " help " + std::to_string(help));
      WhichForm = form;
      SudHelp = help;
      const QImage image = test::RenderActivityPage(ppi);
      // With no solution stored, no form draws red.
      EXPECT_TRUE(InkBox(image, test::IsReddish).isEmpty()) << "no solution to show";
      for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
          const bool given = test::kSudokuPuzzle1[(col - 1) * 9 + row - 1] != '0';
          // Ink appears in the first grid's given cells and nowhere else in it.
          EXPECT_EQ(InkBox(image, CellPixels(FirstTop(), row, col, ppi, 4)).isEmpty(), !given);
          if (help == 0) {
            // Without help, the second grid has no content.
            EXPECT_TRUE(InkBox(image, CellPixels(SecondTop(), row, col, ppi, 4)).isEmpty());
          }
        }
      }
    }
  }
  // Nothing to draw at all still gives the two empty grids.
  ActWordList.clear();
  ActAuxList.clear();
  for (int help : {0, 1}) {
    SudHelp = help;
    const QImage image = test::RenderActivityPage(ppi);
    EXPECT_TRUE(InkBox(image, CellPixels(FirstTop(), 5, 5, ppi, 4)).isEmpty());
    // A 3-pixel strip across the second grid's left line, one inch below its top, still holds the
    // line's ink.
    EXPECT_FALSE(InkBox(image, QRect(InchesToPixels(LeftMargin, ppi) - 1,
                                     InchesToPixels(SecondTop() + 1, ppi), 3, 1))
                     .isEmpty());
  }
}

TEST_F(SudokuPageDrawTest, MarginGuideKeepsItsWidthFromPageToPage) {
  Margins = 1;
  SudLine = 2;
  const int ppi = 100;
  const QRect guideLeftEdge(30, 500, 17, 1);  // 0.06 in outside the left margin
  // A printer page is drawn first, then two previews, before the checked page.
  for (int mode : {kPrinterPage, kPreviewPage, kPreviewPage}) {
    test::RenderActivityPage(ppi, mode);  // a printed page leaves the widest pens behind
  }
  const QImage image = test::RenderActivityPage(ppi);
  // The guide is SudLine pixels wide on a preview, not the wider printer pen.
  EXPECT_EQ(InkBox(image, guideLeftEdge).width(), SudLine);
}

TEST_F(SudokuPageDrawTest, CountingLeavesThePageCountAlone) {
  // A counting pass on the sudoku page reports zero pages.
  EXPECT_EQ(test::CountActivityPages(100), 0);
}

}  // namespace
}  // namespace lexivane
