/*
 * Drives the puzzle option controls of the real main window through the shared puzzle-page
 * fixture, and checks the global settings and page state each change leaves behind. Each test sets
 * globals such as WhichForm, ActPageNo or the grid size, triggers a menu entry to build an
 * activity, changes one control, then reads the globals back. ActPageNo is set to 5 before a
 * change: a value of 1 afterwards shows the preview was refreshed, and a value still at 5 shows it
 * was not. The scripted dialogs record notices, errors, beeps and opened links, so a test can
 * require exactly the dialogs it expected.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "data/settings.h"
#include "data/sudoku_file.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/listprint/word_list_print_area.h"
#include "mainwindow/listprint/word_list_print_toolbar.h"
#include "pages/page_model.h"
#include "tests/mainwindow/puzzle/puzzle_page_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

using test::ScriptedDialogs;

class PuzzleOptionHandlersTest : public test::PuzzlePageTest {};

// A cell outside every word, which the trimming blocks.
std::pair<int, int> BlockedCell() {
  // Scans column by column, top to bottom within each column, so the first blocked cell in column
  // order is returned; both indexes run from 1 to the stored totals inclusive.
  for (int c = 1; c <= CWPTotalCols; ++c)
    for (int r = 1; r <= CWPTotalRows; ++r)
      if (PuzLetterGrid[c][r] == kCellBlock) return {c, r};
  // {0, 0} means there is no blocked cell; the caller asserts the column is positive before using
  // it.
  return {0, 0};
}

TEST_F(PuzzleOptionHandlersTest, ChangingTheCopyOfACrosswordTrimsBeforeTheRefresh) {
  // Starts on the student copy so that checking the teacher button is a real change; the handler
  // is expected to store 2.
  WhichForm = 1;
  LoadList("farm");
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  const auto [c, r] = BlockedCell();
  ASSERT_GT(c, 0);
  // Opens a blocked cell by hand; the copy change must trim the grid again before redrawing, which
  // puts the block back.
  PuzLetterGrid[c][r] = kCellEmpty;
  ActPageNo = 5;
  Opt().PuzTeacherRB->setChecked(true);
  EXPECT_EQ(WhichForm, 2);
  EXPECT_EQ(PuzLetterGrid[c][r], kCellBlock);
  EXPECT_EQ(ActPageNo, 1) << "refreshed";
}

TEST_F(PuzzleOptionHandlersTest, ASudokuLevelChangeMakesANewSudokuAtOnce) {
  SudLevel = 1;
  test::MenuEntry(form_, "SudokuPuzzle1")->trigger();
  // Copy of the generated line, so the test can tell a new sudoku was built rather than only the
  // level stored.
  const std::string easy = SudPuzzleLine;
  Opt().SudMediumRB->setChecked(true);
  EXPECT_EQ(SudLevel, 2);
  EXPECT_NE(SudPuzzleLine, easy);
  // 81 characters, one per cell of the 9 by 9 grid.
  EXPECT_EQ(SudPuzzleLine.size(), 81u);
  EXPECT_TRUE(Opt().SudMediumRB->isChecked());
  EXPECT_EQ(PrevActivity, kActSudoku);

  // The copy buttons of the sudoku page only refresh.
  ActPageNo = 5;
  // On the sudoku page the both-copies button stores 3, and the only other effect checked is the
  // refresh.
  Opt().SudBothRB->setChecked(true);
  EXPECT_EQ(WhichForm, 3);
  EXPECT_EQ(ActPageNo, 1);
}

TEST_F(PuzzleOptionHandlersTest, FormsCountsStoreWithoutARefresh) {
  test::MenuEntry(form_, "SudokuPuzzle1")->trigger();
  ActPageNo = 5;
  // Neither spinner redraws, so ActPageNo stays at 5.
  Opt().SudNumSpinner->setValue(7);
  Opt().PuzNumSpinner->setValue(6);
  EXPECT_EQ(SudForms, 7);
  EXPECT_EQ(CWPForms, 6);
  EXPECT_EQ(ActPageNo, 5);
}

TEST_F(PuzzleOptionHandlersTest, OptionsStoreTheirSettingAndRefresh) {
  LoadList("farm");
  test::MenuEntry(form_, "KrissKrossClues1")->trigger();
  ActPageNo = 5;
  Opt().PuzGridFontSize->setValue(17);
  EXPECT_EQ(CWPFontSize, 17);
  EXPECT_EQ(ActPageNo, 1);
  Opt().HelpLetterEdit->setText("e");
  EXPECT_EQ(CWPLetter, "e");
  // Flips the box from whatever state it had; BodySpacing must follow as 1 for checked and 0 for
  // unchecked.
  Opt().PuzBodySpaceCBox->setChecked(!Opt().PuzBodySpaceCBox->isChecked());
  EXPECT_EQ(BodySpacing, Opt().PuzBodySpaceCBox->isChecked() ? 1 : 0);
  // This spinner is on the page widget, not the options panel, and it stores CWCFontSize.
  Page().ProgFontSize->setValue(14);
  EXPECT_EQ(CWCFontSize, 14);
}

TEST_F(PuzzleOptionHandlersTest, GridSizeNoticeOncePerRunAndARebuildOnEveryChange) {
  LoadList("farm");
  // With no puzzle built yet, the columns spinner must neither store its value nor show the resize
  // notice.
  CWPTotalCols = 20;
  Opt().PuzTotalColumns->setValue(18);
  EXPECT_EQ(CWPTotalCols, 20) << "no puzzle yet";
  EXPECT_TRUE(dialogs_->Log().empty());

  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  // Steps to candidate 2, so that a rebuild shows as the index falling back to 1.
  Opt().CwpNextBtn->click();
  ASSERT_EQ(PuzCandIndex, 2);
  dialogs_->ExpectNotice();
  Opt().PuzTotalColumns->setValue(16);
  EXPECT_EQ(CWPTotalCols, 16);
  EXPECT_EQ(PuzCandIndex, 1) << "rebuilt";
  EXPECT_EQ(dialogs_->Texts(ScriptedDialogs::Kind::Notice),
            QStringList{"Click Activity button when resizing is finished."});

  // Moves off candidate 1 again; the row change must rebuild too, but the log keeps its single
  // notice because ResizeNoticeShown stays set for the run.
  Opt().CwpNextBtn->click();
  Opt().PuzTotalRows->setValue(12);
  EXPECT_EQ(CWPTotalRows, 12);
  EXPECT_EQ(PuzCandIndex, 1);
  EXPECT_EQ(dialogs_->Log().size(), 1u);
}

// No word of the long list fits three columns: the puzzle comes out empty,
// and the teacher must still be able to size it back. A typed "30" is one
// size, not 3 on the way.
TEST_F(PuzzleOptionHandlersTest, ASizeThatFitsNoWordCanBeLeftAndTypedSizesCountWhenFinished) {
  LoadList("long");
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  ASSERT_GT(PuzPlacedCount, 0);
  dialogs_->ExpectNotice();
  // No word of this list fits three columns, so nothing is placed; the next size change must still
  // be accepted.
  Opt().PuzTotalColumns->setValue(3);
  ASSERT_EQ(PuzPlacedCount, 0);
  Opt().PuzTotalColumns->setValue(20);
  EXPECT_EQ(CWPTotalCols, 20);
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  EXPECT_GT(PuzPlacedCount, 0);

  // The spin box's own line edit, typed into so the text passes through "3" before reaching "30".
  QLineEdit* typed = Opt().PuzTotalColumns->findChild<QLineEdit*>();
  ASSERT_NE(typed, nullptr);
  typed->selectAll();
  QTest::keyClicks(typed, "30");
  // Return finishes the entry; words must be placed afterwards, so the partial "3" never built an
  // empty puzzle.
  QTest::keyClick(typed, Qt::Key_Return);
  EXPECT_EQ(CWPTotalCols, 30);
  EXPECT_GT(PuzPlacedCount, 0);
}

TEST_F(PuzzleOptionHandlersTest, PageButtonsStepThroughPagesAndBeepAtTheEnds) {
  LoadList("long");
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  ASSERT_EQ(ActPageCount, 2);
  ASSERT_EQ(ActPageNo, 1);
  // A copy of the first page's picture, compared after stepping away and back.
  const QImage first = form_.ActBitmap.copy();
  // Stepping back from the first page beeps and stays.
  Page().ProgPrevPageBtn->click();
  EXPECT_EQ(dialogs_->beeps, 1);
  Page().ProgNextPageBtn->click();
  EXPECT_EQ(ActPageNo, 2);
  EXPECT_NE(form_.ActBitmap, first);
  Page().ProgNextPageBtn->click();
  EXPECT_EQ(dialogs_->beeps, 2);
  EXPECT_EQ(ActPageNo, 2);
  Page().ProgPrevPageBtn->click();
  EXPECT_EQ(ActPageNo, 1);
  EXPECT_EQ(ActPageCount, 2);
  // Coming back to page 1 must draw the same picture as before.
  EXPECT_EQ(form_.ActBitmap, first);
}

TEST_F(PuzzleOptionHandlersTest, HelpOpensNothingWithoutAPuzzleKind) {
  CurActivity = kActNone;
  Page().ProgHelpBtn->click();
  Page().PrnActHelpBtn->click();
  EXPECT_TRUE(dialogs_->openedUrls.empty());
  EXPECT_TRUE(dialogs_->Log().empty());
}

// A letter outside Windows-1252 cannot be the help letter: the box goes
// back to the one the puzzle uses.
TEST_F(PuzzleOptionHandlersTest, AHelpLetterWithoutACodeGoesBackToTheStoredLetter) {
  LoadList("farm");
  test::MenuEntry(form_, "KrissKrossClues1")->trigger();
  Opt().HelpLetterEdit->setText("e");
  dialogs_->ExpectError();
  // Greek capital omega has no Windows-1252 code; one error is expected, and both the stored
  // letter and the box keep "e".
  Opt().HelpLetterEdit->setText(QString(QChar(0x03A9)));
  EXPECT_EQ(dialogs_->Texts(ScriptedDialogs::Kind::Error).size(), 1);
  EXPECT_EQ(CWPLetter, "e");
  EXPECT_EQ(Opt().HelpLetterEdit->text(), "e");
}

TEST_F(PuzzleOptionHandlersTest, BothFontBoxesShowTheOneFontName) {
  LoadOptions(kActCrossword);
  // The word-list print toolbar has its own font box; a choice in either must appear in the other
  // and be stored in WLFontName.
  QFontComboBox* list = form_.WLPrint->Bar.ListFontName;
  Page().ProgFontName->setCurrentFont(QFont("DejaVu Serif"));
  EXPECT_EQ(list->currentFont().family(), "DejaVu Serif");
  list->setCurrentFont(QFont("DejaVu Sans Mono"));
  EXPECT_EQ(Page().ProgFontName->currentFont().family(), "DejaVu Sans Mono");
  EXPECT_EQ(WLFontName, "DejaVu Sans Mono");
}

TEST_F(PuzzleOptionHandlersTest, TheFontNameKeepsAFontShownByItsStandIn) {
  // Arial may be missing and displayed through another family; loading must keep the stored name,
  // and only a font chosen in the box replaces it.
  WLFontName = "Arial";
  LoadOptions(kActCrossword);
  EXPECT_EQ(WLFontName, "Arial");
  Page().ProgFontName->setCurrentFont(QFont("DejaVu Serif"));
  EXPECT_EQ(WLFontName, "DejaVu Serif");
}

}  // namespace
}  // namespace lexivane
