// The handlers of the option controls: each stores its setting, then
// refreshes the preview, lays the grid out again, rebuilds or makes a new
// sudoku.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>
#include <utility>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/command_runner.h"
#include "mainwindow/font_choice.h"
#include "mainwindow/dialog_facade.h"
#include "mainwindow/main_form.h"
#include "mainwindow/page_preview.h"
#include "mainwindow/puzzle_area.h"
#include "mainwindow/puzzle_options_ui.h"
#include "mainwindow/puzzle_page_ui.h"
#include "pages/qt_text.h"

namespace lexivane {
namespace {

template <typename Handler>
void OnSpin(QSpinBox* edit, QObject* context, Handler handler) {
  // Each wrapper passes context on as the connection's receiver; the handler runs on every value
  // change, including changes made by code.
  ConnectCommand(edit, &QSpinBox::valueChanged, context, handler);
}

template <typename Handler>
void OnCheck(QAbstractButton* box, QObject* context, Handler handler) {
  ConnectCommand(box, &QAbstractButton::toggled, context, handler);
}

// A radio button's handler acts only for the button that became checked.
template <typename Handler>
void OnChosen(QRadioButton* button, QObject* context, Handler handler) {
  ConnectCommand(button, &QAbstractButton::toggled, context, [button, handler] {
    if (button->isChecked()) handler();
  });
}

// 1 when checked, else 0: the form the int settings hold.
int Flag(const QAbstractButton* box) { return box->isChecked() ? 1 : 0; }

// A spin edit or check box that stores its setting, then runs `then`.
void StoreSpin(QSpinBox* edit, QObject* context, int& setting, std::function<void()> then) {
  // setting is captured by reference, so it must outlive the connection; then may be empty, as it
  // is for the copy counts, and is tested first.
  OnSpin(edit, context, [edit, &setting, then] {
    setting = edit->value();
    if (then) then();
  });
}

void StoreCheck(QCheckBox* box, QObject* context, int& setting, std::function<void()> then) {
  OnCheck(box, context, [box, &setting, then] {
    setting = Flag(box);
    // StoreCheck calls then without testing it, so each caller passes a non-empty one.
    then();
  });
}

}  // namespace

void PuzzleArea::ConnectOptionHandlers() {
  PuzzlePageUi& page = Page();
  PagePreview* preview = form_.Preview.get();
  // Each connector builds its own refresh lambda that captures the preview pointer, so
  // form_.Preview must exist before connecting and outlive the connections.
  auto refresh = [preview] { preview->RefreshActivityPreview(); };
  ConnectCommand(page.ProgFontName, &QFontComboBox::currentFontChanged, &form_,
                 [font = page.ProgFontName, refresh] {
                   WLFontName = ChosenFontName(font->currentFont().family());
                   refresh();
                 });
  OnCheck(page.PActBoldCBox, &form_, [box = page.PActBoldCBox, refresh] {
    WLFontBold = Flag(box);
    refresh();
  });
  OnSpin(page.ProgFontSize, &form_, [edit = page.ProgFontSize, refresh] {
    // The size box sets the clue font only for activities from kActKrissKrossClues to kActSudoku;
    // for the others it only refreshes the preview.
    if (CurActivity >= kActKrissKrossClues && CurActivity <= kActSudoku)
      CWCFontSize = edit->value();
    refresh();
  });
  ConnectPuzOptionHandlers();
  ConnectSudokuOptionHandlers();
}

void PuzzleArea::ConnectPuzOptionHandlers() {
  PuzzleOptionsUi& ui = *ui_;
  PagePreview* preview = form_.Preview.get();
  auto refresh = [preview] { preview->RefreshActivityPreview(); };
  int copy = 1;
  for (QRadioButton* button : {ui.PuzStudentRB, ui.PuzTeacherRB, ui.PuzBothRB}) {
    // copy = copy++ gives each handler its own number: student 1, teacher 2, both 3, which goes
    // into WhichForm.
    OnChosen(button, &form_, [copy = copy++, refresh] {
      // While ActPageReady is 0, a button turned on by code stores nothing.
      if (ActPageReady == 0) return;
      WhichForm = copy;
      PuzTrimGrid();
      refresh();
    });
  }
  // The number of copies is stored with no follow-up, so the preview is not redrawn for it.
  StoreSpin(ui.PuzNumSpinner, &form_, CWPForms, nullptr);
  ConnectCommand(ui.PuzBGStyleCMB, &QComboBox::currentIndexChanged, &form_,
                 [box = ui.PuzBGStyleCMB, refresh] {
                   // The index is the shading's position in kShadingNames, e.g. 1 for Clear.
                   CWPShading = box->currentIndex();
                   refresh();
                 });
  StoreSpin(ui.PuzGridFontSize, &form_, CWPFontSize, refresh);
  ConnectCommand(ui.PuzColGutter, &QDoubleSpinBox::valueChanged, &form_,
                 [edit = ui.PuzColGutter, refresh] {
                   Gutter = static_cast<float>(edit->value());
                   refresh();
                 });
  StoreSpin(ui.CWPClueSpinner, &form_, CWPClueCol, refresh);
  ConnectCommand(ui.HelpLetterEdit, &QLineEdit::textChanged, &form_,
                 [edit = ui.HelpLetterEdit, refresh] {
                   CWPLetter = FromQString(edit->text());
                   refresh();
                 });
  OnCheck(ui.PuzOptimizeCBox, &form_, [this, box = ui.PuzOptimizeCBox] {
    CWPOptimize = Flag(box);
    // Only turning the option on acts, and only when ActPageReady is exactly 1; the shrink must
    // run before the sync, whose controls show its results.
    if (CWPOptimize != 1 || ActPageReady != 1) return;
    ShrinkActivityToOnePage();
    SyncShrinkControls();
  });
  StoreCheck(ui.PuzFullHeadCBox, &form_, HeadSpacing, refresh);
  StoreCheck(ui.PuzRemDirCBox, &form_, CWPRemDir, refresh);
  // The rectangle box, placed where the direction box is, stores into CWPGrid.
  StoreCheck(ui.PuzRectangleCBox, &form_, CWPGrid, refresh);
  StoreCheck(ui.PuzBodySpaceCBox, &form_, BodySpacing, refresh);
  OnSpin(ui.PuzTotalColumns, &form_,
         [this, edit = ui.PuzTotalColumns] { GridSizeChanged(CWPTotalCols, edit->value()); });
  OnSpin(ui.PuzTotalRows, &form_,
         [this, edit = ui.PuzTotalRows] { GridSizeChanged(CWPTotalRows, edit->value()); });
  StoreSpin(ui.PuzLineWidthSpinner, &form_, CWPLine, refresh);
}

// Once a puzzle is built, every change of its size builds it again; the
// first one in a run says how to finish resizing. The size is kept also
// while no word is placed, or a size that fits no word could not be left.
void PuzzleArea::GridSizeChanged(int& setting, int value) {
  if (ActPageReady == 0) return;
  setting = value;
  if (PuzPlacedCount == 0) return;
  // ResizeNoticeShown stays true once set, so later changes rebuild without the notice.
  if (!ResizeNoticeShown) {
    Dialogs().Notice("Click Activity button when resizing is finished.");
    ResizeNoticeShown = true;
  }
  // Each change rebuilds the whole layout with the new size.
  BuildWordPuzzleActivity();
}

void PuzzleArea::ConnectSudokuOptionHandlers() {
  PuzzleOptionsUi& ui = *ui_;
  PagePreview* preview = form_.Preview.get();
  auto refresh = [preview] { preview->RefreshActivityPreview(); };
  int copy = 1;
  for (QRadioButton* button : {ui.SudStudentRB, ui.SudTeacherRB, ui.SudBothRB}) {
    OnChosen(button, &form_, [copy = copy++, refresh] {
      if (ActPageReady == 0) return;
      WhichForm = copy;
      // Unlike the puzzle forms, the sudoku forms need no grid trim before the refresh.
      refresh();
    });
  }
  // Gated: while the options load, these store nothing.
  for (auto [box, setting] : {std::pair<QCheckBox*, int*>{ui.SudRemDirCBox, &CWPRemDir},
                              {ui.SudHelpGridCBox, &SudHelp}}) {
    // Each handler captures its own box and setting; SudRemDirCBox writes the same CWPRemDir as
    // the puzzle page's PuzRemDirCBox.
    OnCheck(box, &form_, [box, setting, refresh] {
      if (ActPageReady == 0) return;
      *setting = Flag(box);
      refresh();
    });
  }
  StoreSpin(ui.SudNumSpinner, &form_, SudForms, nullptr);
  StoreSpin(ui.SudGridFontSize, &form_, SudFontSize, refresh);
  StoreSpin(ui.SudLineWidthSpinner, &form_, SudLine, refresh);
  int level = 1;
  for (QRadioButton* button : {ui.SudEasyRB, ui.SudMediumRB, ui.SudHardRB, ui.SudVeryHardRB}) {
    // level = level++ numbers easy 1 to very hard 4; a new level makes a new sudoku through
    // SudokuPuzzle1Click instead of a refresh.
    OnChosen(button, &form_, [this, level = level++] {
      if (ActPageReady == 0) return;
      SudLevel = level;
      SudokuPuzzle1Click();
    });
  }
}

}  // namespace lexivane
