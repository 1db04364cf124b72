/*
 * Checks what the fixture's LoadOptions, which clears ActPageReady and calls LoadActivityOptions,
 * sets up for each activity kind: which option boxes show, which captions and page controls
 * appear, and how stored settings are clamped, reset or kept. Each test sets the global settings,
 * loads, and then compares both the controls and the globals, since the load writes corrected
 * values back. Several tests build a rectangular-grid crossword and sample the rendered page
 * bitmap at cell centres to check how unused squares are shaded.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include <string>

#include "data/settings.h"
#include "engine/puzzle_grid.h"
#include "pages/page_model.h"
#include "pages/puzzle_grid_draw.h"
#include "tests/mainwindow/puzzle/puzzle_page_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

class PuzzleOptionsLoadTest : public test::PuzzlePageTest {};

// The word kinds show the remove-directions box and hide the rectangle box; the crossword swaps
// the two.
TEST_F(PuzzleOptionsLoadTest, DirectionsAndRectangleSwapBetweenKinds) {
  LoadOptions(kActKrissKrossWords);
  EXPECT_FALSE(Opt().PuzRemDirCBox->isHidden());
  EXPECT_TRUE(Opt().PuzRectangleCBox->isHidden());
  LoadOptions(kActCrossword);
  EXPECT_TRUE(Opt().PuzRemDirCBox->isHidden());
  EXPECT_FALSE(Opt().PuzRectangleCBox->isHidden());
  LoadOptions(kActKrissKrossClues);
  EXPECT_FALSE(Opt().PuzRemDirCBox->isHidden());
  EXPECT_TRUE(Opt().PuzRectangleCBox->isHidden());
  // The clue kind captions the font spinner for clues and hides the bold box.
  EXPECT_EQ(Page().FontSizeLbl->text(), "Clue Font Size:");
  EXPECT_TRUE(Page().PActBoldCBox->isHidden());
  // LoadOptions clears this flag before loading; the load is expected to set it to 1.
  EXPECT_EQ(ActPageReady, 1);
}

TEST_F(PuzzleOptionsLoadTest, SolidShadingBecomesClearAtEachLoad) {
  // Shading 0 is Solid; without the rectangular grid the load turns it into 1, Clear.
  CWPShading = 0;
  LoadOptions(kActCrossword);
  EXPECT_EQ(CWPShading, 1);
  EXPECT_EQ(Opt().PuzBGStyleCMB->currentText(), "Clear");
  // Eleven styles, with index 0 Solid, 1 Clear and 10 the last.
  ASSERT_EQ(Opt().PuzBGStyleCMB->count(), 11);
  EXPECT_EQ(Opt().PuzBGStyleCMB->itemText(10), "DiagCross Lite");

  // Choosing Solid by hand is stored as 0; only the next load turns it back to Clear.
  Opt().PuzBGStyleCMB->setCurrentIndex(0);
  EXPECT_EQ(CWPShading, 0);
  LoadOptions(kActKrissKrossClues);
  EXPECT_EQ(CWPShading, 1);
}

// The rectangular grid marks its unused squares only by their shading, so
// it keeps "Solid" whichever kind loads the options; the other grids load
// it as "Clear".
TEST_F(PuzzleOptionsLoadTest, SolidShadingIsKeptWithTheRectangularGrid) {
  // grid 1 is the rectangular grid; shading and shown are the stored value and combo text the load
  // must leave.
  struct Case {
    int grid;
    int activity;
    int shading;
    const char* shown;
  } cases[] = {
      {1, kActCrossword, 0, "Solid"},
      {1, kActKrissKrossClues, 0, "Solid"},
      {0, kActCrossword, 1, "Clear"},
      {0, kActKrissKrossWords, 1, "Clear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.grid) + " " + std::to_string(c.activity));
    Opt().PuzBGStyleCMB->setCurrentIndex(5);  // so the load has to set it
    CWPGrid = c.grid;
    CWPShading = 0;
    LoadOptions(c.activity);
    EXPECT_EQ(CWPShading, c.shading);
    EXPECT_EQ(Opt().PuzBGStyleCMB->currentText(), c.shown);
    // The rectangle box mirrors CWPGrid and is checked only when it is 1.
    EXPECT_EQ(Opt().PuzRectangleCBox->isChecked(), c.grid == 1);
  }
}

// A stored "Solid" with the rectangular grid: the student copy shows its
// unused squares black and the squares to fill white.
TEST_F(PuzzleOptionsLoadTest, RectangularGridStudentCopyFillsTheUnusedSquares) {
  // Rectangular grid, stored Solid, student copy.
  CWPGrid = 1;
  CWPShading = 0;
  WhichForm = 1;
  LoadList("farm");
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  ASSERT_GT(PuzPlacedCount, 0);
  const QImage& page = form_.ActBitmap;
  // A point of cell (col, row) at the given fractions of its width and height.
  const auto pixel = [&page](int col, int row, double u, double v) {
    // Grid rows begin a quarter cell below GridY0; positions are in inches and become pixels
    // through the page's pixels per inch.
    const double top = GridY0 + CellH / 4 + (row - PuzTop) * CellH;
    // u and v are fractions of the cell: 0.5, 0.5 is the centre and 0.75, 0.75 a point toward the
    // lower right.
    const double x = GridLeft + (col - PuzLeft + u) * CellW;
    const double y = top + v * CellH;
    return page.pixel(static_cast<int>(x * ActPixPerInchX), static_cast<int>(y * ActPixPerInchY));
  };
  bool sawBlank = false, sawLetter = false;
  for (int row = PuzTop; row <= PuzBottom; ++row) {
    for (int col = PuzLeft; col <= PuzRight; ++col) {
      SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
      // Letter cells must read white (gray 255) and every other cell black (gray 0), with at least
      // one of each present.
      if (IsLetterCell(col, row)) {
        sawLetter = true;
        EXPECT_EQ(qGray(pixel(col, row, 0.75, 0.75)), 255);  // no letter on the student copy
      } else {
        sawBlank = true;
        EXPECT_EQ(qGray(pixel(col, row, 0.5, 0.5)), 0);
      }
    }
  }
  EXPECT_TRUE(sawBlank);
  EXPECT_TRUE(sawLetter);
}

// "Clear" with the rectangular grid, chosen in the list or a stored "Solid"
// loaded as "Clear" before the grid is ticked: the student copy still shows
// which squares are unused.
TEST_F(PuzzleOptionsLoadTest, RectangularGridStudentCopyMarksUnusedSquaresWithClear) {
  // Two passes: Clear picked in the list with the grid already rectangular, and a stored Solid
  // loaded as Clear because the grid was not yet ticked.
  for (const bool chosen : {true, false}) {
    SCOPED_TRACE(chosen ? "Clear chosen" : "Solid loaded as Clear");
    PrevActivity = 0;
    WhichForm = 1;
    CWPGrid = chosen ? 1 : 0;
    CWPShading = kShadeSolid;
    LoadList("farm");
    test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
    ASSERT_GT(PuzPlacedCount, 0);
    if (chosen) {
      Opt().PuzBGStyleCMB->setCurrentIndex(kShadeClear);
    } else {
      // The non-rectangular load has already turned Solid into Clear; ticking the box afterwards
      // must keep Clear and still mark the unused squares.
      ASSERT_EQ(Opt().PuzBGStyleCMB->currentIndex(), kShadeClear);
      Opt().PuzRectangleCBox->setChecked(true);
    }
    ASSERT_EQ(CWPGrid, 1);
    EXPECT_EQ(CWPShading, kShadeClear);
    const QImage& page = form_.ActBitmap;
    int blanks = 0;
    for (int row = PuzTop; row <= PuzBottom; ++row) {
      for (int col = PuzLeft; col <= PuzRight; ++col) {
        if (IsLetterCell(col, row)) continue;
        ++blanks;
        // Centre of each non-letter cell, with the same geometry as the previous test; it must
        // read black.
        const double x = GridLeft + (col - PuzLeft + 0.5) * CellW;
        const double y = GridY0 + CellH / 4 + (row - PuzTop + 0.5) * CellH;
        EXPECT_EQ(qGray(page.pixel(static_cast<int>(x * ActPixPerInchX),
                                   static_cast<int>(y * ActPixPerInchY))),
                  0)
            << col << "," << row;
      }
    }
    EXPECT_GT(blanks, 0);
  }
}

TEST_F(PuzzleOptionsLoadTest, SudokuPageCaptionsAndPageControls) {
  // Font size 15, level 3 and copy 2 are stored first so the loaded controls can be compared with
  // them.
  CWCFontSize = 15;
  SudLevel = 3;
  WhichForm = 2;
  LoadOptions(kActSudoku);
  EXPECT_EQ(Page().PrnActSetNBook->currentWidget(), Page().SudokuPg);
  EXPECT_EQ(Page().FontSizeLbl->text(), "Head Font Size:");
  EXPECT_EQ(Page().ProgFontSize->value(), 15);
  // The sudoku shows no page number and cannot step pages, and the Copy menu entry is off.
  EXPECT_TRUE(Page().ProgPgNumLbl->isHidden());
  EXPECT_FALSE(Page().ProgPrevPageBtn->isEnabled());
  EXPECT_FALSE(Page().ProgNextPageBtn->isEnabled());
  EXPECT_TRUE(Opt().SudHardRB->isChecked());
  EXPECT_TRUE(Opt().SudTeacherRB->isChecked());
  EXPECT_FALSE(test::MenuEntry(form_, "Copy1")->isEnabled());
  EXPECT_EQ(test::Pages(form_, "MainPageControl")->currentWidget(),
            test::Page(form_, "PrintActPg"));

  // A word puzzle after it shows the page label and the page buttons again.
  LoadOptions(kActCrossword);
  EXPECT_FALSE(Page().ProgPgNumLbl->isHidden());
  EXPECT_TRUE(Page().ProgNextPageBtn->isEnabled());
}

TEST_F(PuzzleOptionsLoadTest, AnUnknownCopyChoiceLeavesTheCopyButtons) {
  // WhichForm 3 checks the both-copies button; WhichForm 0 matches no button, so the load leaves
  // the earlier choice checked and keeps 0 stored.
  WhichForm = 3;
  LoadOptions(kActCrossword);
  ASSERT_TRUE(Opt().PuzBothRB->isChecked());
  WhichForm = 0;
  LoadOptions(kActKrissKrossClues);
  EXPECT_TRUE(Opt().PuzBothRB->isChecked());
  EXPECT_EQ(WhichForm, 0);
}

TEST_F(PuzzleOptionsLoadTest, OutOfRangeSettingsAreShownClampedAndWrittenBack) {
  struct Case {
    const char* name;
    // A reference to the global, so the case can both set it and read back the clamped value.
    int& setting;
    int value;
    int shown;
    // A pointer to the spinner member of PuzzleOptionsUi, applied to the options panel with .*
    // below.
    QSpinBox* PuzzleOptionsUi::*control;
  } cases[] = {
      {"grid font", CWPFontSize, 30, 24, &PuzzleOptionsUi::PuzGridFontSize},
      {"forms", CWPForms, 0, 1, &PuzzleOptionsUi::PuzNumSpinner},
      {"clue columns", CWPClueCol, 9, 4, &PuzzleOptionsUi::CWPClueSpinner},
      {"line width", CWPLine, -2, 1, &PuzzleOptionsUi::PuzLineWidthSpinner},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    (Opt().*c.control)->setValue(c.shown == 1 ? 2 : c.shown - 1);  // so the load changes it
    c.setting = c.value;
    LoadOptions(kActCrossword);
    EXPECT_EQ((Opt().*c.control)->value(), c.shown);
    EXPECT_EQ(c.setting, c.shown);
  }
  // The page font size and the gutter are clamped as well: 3 rises to 8 and 5.0 falls to 2.0.
  CWCFontSize = 3;
  Gutter = 5.0f;
  LoadOptions(kActCrossword);
  EXPECT_EQ(CWCFontSize, 8);
  EXPECT_FLOAT_EQ(Gutter, 2.0f);
}

TEST_F(PuzzleOptionsLoadTest, NoActivityShowsChooseActivityThenLoadsTheLastOne) {
  // Loading with no activity shows "Choose Activity", takes FLastAct as the current activity and
  // clears PrevActivity.
  FLastAct = kActKrissKrossFirstLetter;
  PrevActivity = kActCrossword;
  LoadOptions(kActNone);
  EXPECT_EQ(Page().ProgTypeLbl->text(), "Choose Activity");
  EXPECT_EQ(CurActivity, kActKrissKrossFirstLetter);
  EXPECT_EQ(PrevActivity, kActNone);
  EXPECT_EQ(Page().PrnActSetNBook->currentWidget(), Page().PuzPg);
}

TEST_F(PuzzleOptionsLoadTest, LoadingResetsTheActivityStateAndTheFlags) {
  // Leftovers of an earlier activity; the load zeroes both counts and the stop request and sets
  // ActError to 1.
  PuzCandCount = 7;
  PuzPlacedCount = 9;
  StopRequested = 1;
  ActError = 4;
  WLFontBold = 1;
  CWPOptimize = 1;
  HeadSpacing = 0;
  CWPRemDir = 1;
  LoadOptions(kActKrissKrossClues);
  EXPECT_EQ(PuzCandCount, 0);
  EXPECT_EQ(PuzPlacedCount, 0);
  EXPECT_EQ(StopRequested, 0);
  EXPECT_EQ(ActError, 1);
  EXPECT_TRUE(Page().PActBoldCBox->isChecked());
  EXPECT_TRUE(Opt().PuzOptimizeCBox->isChecked());
  EXPECT_FALSE(Opt().PuzFullHeadCBox->isChecked());
  EXPECT_TRUE(Opt().PuzRemDirCBox->isChecked());
  EXPECT_TRUE(Opt().SudRemDirCBox->isChecked());

  // The bold box and the shrinking box are never unchecked by a load.
  WLFontBold = 0;
  CWPOptimize = 0;
  LoadOptions(kActKrissKrossClues);
  EXPECT_TRUE(Page().PActBoldCBox->isChecked());
  EXPECT_TRUE(Opt().PuzOptimizeCBox->isChecked());
}

}  // namespace
}  // namespace lexivane
