// Filling the option controls from the settings for a new activity.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/puzzle/puzzle_host.h"
#include "mainwindow/puzzle/puzzle_kinds.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "pages/page_model.h"
#include "pages/puzzle_grid_draw.h"
#include "pages/qt_text.h"

namespace lexivane {
namespace {

// Checks the button of `choice` (1 based); another value changes none.
void CheckChoice(int choice, std::initializer_list<QRadioButton*> buttons) {
  // Checking a button here fires its toggled handler; the copy and level handlers return at once
  // while ActPageReady is 0, so loading stores or rebuilds nothing through them.
  if (choice >= 1 && choice <= static_cast<int>(buttons.size()))
    buttons.begin()[choice - 1]->setChecked(true);
}

}  // namespace

// LoadActivityOptions returns unless ActPageReady is 0, so that is cleared first; it then swaps
// kActNone for FLastAct, so the last activity's options show while the label names no activity.
void PuzzleArea::ShowWithoutActivity() {
  CurActivity = kActNone;
  PrevActivity = kActNone;
  ActPageReady = 0;
  LoadActivityOptions();
}

// The grid's editing commands have nothing to act on there.
void PuzzleArea::ShowPuzzlePage() {
  for (QAction* action : {parts_.Copy1, parts_.Cut1, parts_.Paste1}) action->setEnabled(false);
  host_->ShowPuzzlePage();
}

void PuzzleArea::LoadActivityOptions() {
  // Callers clear ActPageReady before asking for a load; a second call during the same build does
  // nothing.
  if (ActPageReady != 0) return;
  PuzzlePageUi& page = Page();
  PuzzleOptionsUi& ui = *ui_;
  ShowPuzzlePage();

  ActPrintMode = kCountPages;
  // 1 is the value BuildWordPuzzleActivity treats as no error.
  ActError = 1;
  PuzCandIndex = 0;
  PuzCandCount = 0;
  PuzPlacedCount = 0;
  StopRequested = 0;

  page.ProgPrnMultiBtn->setEnabled(true);
  ui.PuzNumSpinner->setEnabled(true);
  // Stays off until PresentPuzzleCandidate has a layout to add words to.
  ui.AddWLtoCWPBtn->setEnabled(false);
  page.ProgPgNumLbl->show();
  page.ProgPrevPageBtn->setEnabled(true);
  page.ProgNextPageBtn->setEnabled(true);
  page.ProgNewActBtn->setVisible(true);

  page.ProgTMargin->setValue(TopMargin);
  page.ProgLMargin->setValue(LeftMargin);
  page.ProgBMargin->setValue(BottomMargin);
  page.ProgRMargin->setValue(RightMargin);

  page.ProgFontName->setCurrentFont(QFont(ToQString(WLFontName)));
  // A setting of 0 leaves the box as it already was; the same holds for the shrink box below.
  if (WLFontBold == 1) page.PActBoldCBox->setChecked(true);
  page.PActBoldCBox->setVisible(true);
  page.FontSizeLbl->setText("Size:");
  page.ProgPrnMultiBtn->setVisible(true);

  if (CWPOptimize == 1) ui.PuzOptimizeCBox->setChecked(true);
  ui.PuzFullHeadCBox->setChecked(HeadSpacing == 1);
  ui.PuzRemDirCBox->setChecked(CWPRemDir == 1);
  // Both pages' Remove Directions boxes show the one setting CWPRemDir.
  ui.SudRemDirCBox->setChecked(CWPRemDir == 1);

  // Set before kActNone is replaced, so it reads the no-activity name; PrevActivity stays kActNone
  // so the next word-puzzle command runs a new search rather than reshowing a layout.
  page.ProgTypeLbl->setText(ActivityName(CurActivity));
  if (CurActivity == kActNone) {
    CurActivity = FLastAct;
    PrevActivity = kActNone;
  }
  ui.PuzFormCntLbl->clear();
  ui.PuzWdCntLbl->clear();

  // Any other activity loads neither page's controls.
  if (IsWordPuzzle(CurActivity))
    LoadPuzOptions();
  else if (CurActivity == kActSudoku)
    LoadSudokuOptions();
  // Set last, so handlers gated on ActPageReady ignore every control change made above.
  ActPageReady = 1;
}

void PuzzleArea::ShowKindOptions(int activity) {
  // The two boxes share one place: the crossword shows the rectangular-grid choice, each
  // kriss-kross kind shows Remove Directions.
  ui_->PuzRemDirCBox->setVisible(activity != kActCrossword);
  ui_->PuzRectangleCBox->setVisible(activity == kActCrossword);
}

void PuzzleArea::LoadPuzOptions() {
  PuzzlePageUi& page = Page();
  PuzzleOptionsUi& ui = *ui_;
  page.PrnActSetNBook->setCurrentWidget(page.PuzPg);
  page.PActBoldCBox->setVisible(false);
  page.FontSizeLbl->setText("Clue Font Size:");
  // The shared size control means the clue font here and the head font on the sudoku page, both
  // kept in CWCFontSize.
  page.ProgFontSize->setValue(CWCFontSize);
  CheckChoice(WhichForm, {ui.PuzStudentRB, ui.PuzTeacherRB, ui.PuzBothRB});
  ui.PuzNumSpinner->setValue(CWPForms);
  // The rectangular grid shows its unused squares only by their shading: it
  // keeps "Solid", or its student copy would be a grid of white squares.
  if (CWPShading == kShadeSolid && CWPGrid != 1) CWPShading = kShadeClear;
  ui.PuzBGStyleCMB->setCurrentIndex(CWPShading);
  ui.PuzGridFontSize->setValue(CWPFontSize);
  ui.PuzColGutter->setValue(Gutter);
  ui.HelpLetterEdit->setText(ToQString(CWPLetter));
  ui.PuzFullHeadCBox->setChecked(HeadSpacing == 1);
  ui.PuzRemDirCBox->setChecked(CWPRemDir == 1);
  ui.PuzRectangleCBox->setChecked(CWPGrid == 1);
  ui.PuzBodySpaceCBox->setChecked(BodySpacing == 1);
  // GridSizeChanged returns while ActPageReady is 0, so loading a size does not rebuild the
  // puzzle.
  ui.PuzTotalColumns->setValue(CWPTotalCols);
  ui.PuzTotalRows->setValue(CWPTotalRows);
  ui.PuzLineWidthSpinner->setValue(CWPLine);
  ui.CWPClueSpinner->setValue(CWPClueCol);
  ShowKindOptions(CurActivity);
}

void PuzzleArea::LoadSudokuOptions() {
  PuzzlePageUi& page = Page();
  PuzzleOptionsUi& ui = *ui_;
  page.PrnActSetNBook->setCurrentWidget(page.SudokuPg);
  page.PActBoldCBox->setVisible(false);
  page.FontSizeLbl->setText("Head Font Size:");
  page.ProgFontSize->setValue(CWCFontSize);
  // The sudoku page hides the page number and disables page stepping; LoadActivityOptions shows
  // and enables them again for every load.
  page.ProgPgNumLbl->hide();
  page.ProgPrevPageBtn->setEnabled(false);
  page.ProgNextPageBtn->setEnabled(false);
  CheckChoice(WhichForm, {ui.SudStudentRB, ui.SudTeacherRB, ui.SudBothRB});
  // SudLevel 1 to 4 checks Easy through Very Hard in this order.
  CheckChoice(SudLevel, {ui.SudEasyRB, ui.SudMediumRB, ui.SudHardRB, ui.SudVeryHardRB});
  ui.SudGridFontSize->setValue(SudFontSize);
  ui.SudNumSpinner->setValue(SudForms);
  ui.SudLineWidthSpinner->setValue(SudLine);
  ui.SudRemDirCBox->setChecked(CWPRemDir == 1);
  ui.SudHelpGridCBox->setChecked(SudHelp == 1);
}

}  // namespace lexivane
