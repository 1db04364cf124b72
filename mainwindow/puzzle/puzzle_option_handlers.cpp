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
#include <QSignalBlocker>
#include <QSpinBox>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/widgets/font_choice.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/puzzle/puzzle_host.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "pages/qt_text.h"
#include "platform/errors.h"

namespace lexivane {
namespace {

// A running job draws its pages with the options it began with: a change
// is refused, and the control shows the option again.
template <typename Handler>
void OnSpin(QSpinBox* edit, QObject* context, const int& shown, Handler handler) {
  ConnectRefusedDuringJob(edit, &QSpinBox::valueChanged, context, handler, [edit, &shown] {
    const QSignalBlocker quiet(edit);
    edit->setValue(shown);
  });
}

template <typename Handler>
void OnCheck(QAbstractButton* box, QObject* context, const int& shown, Handler handler) {
  ConnectRefusedDuringJob(box, &QAbstractButton::toggled, context, handler, [box, &shown] {
    const QSignalBlocker quiet(box);
    box->setChecked(shown == 1);
  });
}

int Flag(const QAbstractButton* box) { return box->isChecked() ? 1 : 0; }

// A spin edit or check box that stores its setting, then runs `then`.
void StoreSpin(QSpinBox* edit, QObject* context, int& setting, std::function<void()> then) {
  OnSpin(edit, context, setting, [edit, &setting, then] {
    setting = edit->value();
    if (then) then();
  });
}

void StoreCheck(QCheckBox* box, QObject* context, int& setting, std::function<void()> then) {
  OnCheck(box, context, setting, [box, &setting, then] {
    setting = Flag(box);
    then();
  });
}

// Radio buttons whose handler gets the choice (from 1) of the button that
// became checked; it does not run for the one unchecked. A running job
// refuses the change, and the button chosen before is checked again.
void OnChoiceRefusedDuringJob(const std::vector<QRadioButton*>& buttons, QObject* context,
                              const std::function<void(int)>& handler) {
  auto chosen = std::make_shared<QRadioButton*>(nullptr);
  for (QRadioButton* button : buttons)
    if (button->isChecked()) *chosen = button;
  auto putBack = [buttons, chosen] {
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QRadioButton* button : buttons) {
      quiet.push_back(std::make_unique<QSignalBlocker>(button));
      // An exclusive button cannot be unchecked while it is the checked one.
      button->setAutoExclusive(false);
      button->setChecked(button == *chosen);
      button->setAutoExclusive(true);
    }
  };
  int choice = 1;
  for (QRadioButton* button : buttons) {
    ConnectCommand(button, &QAbstractButton::toggled, context,
                   [button, choice = choice++, chosen, putBack, handler] {
                     if (!button->isChecked()) return;
                     PassJobGate(putBack);
                     *chosen = button;
                     handler(choice);
                   });
  }
}

}  // namespace

void PuzzleArea::ConnectOptionHandlers() {
  QObject* const window = parts_.window;
  PuzzlePageUi& page = Page();
  auto refresh = [host = host_.get()] { host->RefreshActivityPreview(); };
  // The word list's pages use this font too.
  ConnectRefusedDuringJob(
      page.ProgFontName, &QFontComboBox::currentFontChanged, window,
      [font = page.ProgFontName, refresh] {
        WLFontName = ChosenFontName(font->currentFont().family());
        refresh();
      },
      [font = page.ProgFontName] {
        // The box shows the family the setting's font resolves to.
        const QSignalBlocker quiet(font);
        font->setCurrentFont(QFont(QFontInfo(QFont(ToQString(WLFontName))).family()));
      });
  OnCheck(page.PActBoldCBox, window, WLFontBold, [box = page.PActBoldCBox, refresh] {
    WLFontBold = Flag(box);
    refresh();
  });
  OnSpin(page.ProgFontSize, window, CWCFontSize, [edit = page.ProgFontSize, refresh] {
    if (CurActivity >= kActKrissKrossClues && CurActivity <= kActSudoku)
      CWCFontSize = edit->value();
    refresh();
  });
  ConnectPuzOptionHandlers();
  ConnectSudokuOptionHandlers();
}

void PuzzleArea::ConnectPuzOptionHandlers() {
  QObject* const window = parts_.window;
  PuzzleOptionsUi& ui = *ui_;
  auto refresh = [host = host_.get()] { host->RefreshActivityPreview(); };
  OnChoiceRefusedDuringJob({ui.PuzStudentRB, ui.PuzTeacherRB, ui.PuzBothRB}, window,
                           [refresh](int copy) {
                             if (ActPageReady == 0) return;
                             WhichForm = copy;
                             PuzTrimGrid();
                             refresh();
                           });
  StoreSpin(ui.PuzNumSpinner, window, CWPForms, nullptr);
  ConnectRefusedDuringJob(
      ui.PuzBGStyleCMB, &QComboBox::currentIndexChanged, window,
      [box = ui.PuzBGStyleCMB, refresh] {
        CWPShading = box->currentIndex();
        refresh();
      },
      [box = ui.PuzBGStyleCMB] {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(CWPShading);
      });
  StoreSpin(ui.PuzGridFontSize, window, CWPFontSize, refresh);
  ConnectRefusedDuringJob(
      ui.PuzColGutter, &QDoubleSpinBox::valueChanged, window,
      [edit = ui.PuzColGutter, refresh] {
        Gutter = static_cast<float>(edit->value());
        refresh();
      },
      [edit = ui.PuzColGutter] {
        const QSignalBlocker quiet(edit);
        edit->setValue(Gutter);
      });
  StoreSpin(ui.CWPClueSpinner, window, CWPClueCol, refresh);
  // The box shows the letter the puzzle uses when a change is refused.
  auto showLetter = [edit = ui.HelpLetterEdit] {
    const QSignalBlocker quiet(edit);
    edit->setText(ToQString(CWPLetter));
  };
  ConnectRefusedDuringJob(
      ui.HelpLetterEdit, &QLineEdit::textChanged, window,
      [edit = ui.HelpLetterEdit, refresh, showLetter] {
        try {
          CWPLetter = FromQString(edit->text());
        } catch (const AppError&) {
          showLetter();
          throw;
        }
        refresh();
      },
      showLetter);
  ConnectRefusedDuringJob(
      ui.PuzOptimizeCBox, &QAbstractButton::toggled, window,
      [this, box = ui.PuzOptimizeCBox] {
        CWPOptimize = Flag(box);
        if (CWPOptimize != 1 || ActPageReady != 1) return;
        ShrinkActivityToOnePage();
        SyncShrinkControls();
      },
      [box = ui.PuzOptimizeCBox] {
        const QSignalBlocker quiet(box);
        box->setChecked(CWPOptimize == 1);
      });
  StoreCheck(ui.PuzFullHeadCBox, window, HeadSpacing, refresh);
  StoreCheck(ui.PuzRemDirCBox, window, CWPRemDir, refresh);
  StoreCheck(ui.PuzRectangleCBox, window, CWPGrid, refresh);
  StoreCheck(ui.PuzBodySpaceCBox, window, BodySpacing, refresh);
  OnSpin(ui.PuzTotalColumns, window, CWPTotalCols,
                         [this, edit = ui.PuzTotalColumns] {
                           GridSizeChanged(CWPTotalCols, edit->value());
                         });
  OnSpin(ui.PuzTotalRows, window, CWPTotalRows, [this, edit = ui.PuzTotalRows] {
    GridSizeChanged(CWPTotalRows, edit->value());
  });
  StoreSpin(ui.PuzLineWidthSpinner, window, CWPLine, refresh);
}

// Once a puzzle is built, every change of its size builds it again; the
// first one in a run says how to finish resizing. The size is kept also
// while no word is placed, or a size that fits no word could not be left.
void PuzzleArea::GridSizeChanged(int& setting, int value) {
  if (ActPageReady == 0) return;
  setting = value;
  if (PuzPlacedCount == 0) return;
  if (!host_->ResizeNoticeShown()) {
    Dialogs().Notice("Click Activity button when resizing is finished.");
    host_->SetResizeNoticeShown();
  }
  BuildWordPuzzleActivity();
}

void PuzzleArea::ConnectSudokuOptionHandlers() {
  QObject* const window = parts_.window;
  PuzzleOptionsUi& ui = *ui_;
  auto refresh = [host = host_.get()] { host->RefreshActivityPreview(); };
  OnChoiceRefusedDuringJob({ui.SudStudentRB, ui.SudTeacherRB, ui.SudBothRB}, window,
                           [refresh](int copy) {
                             if (ActPageReady == 0) return;
                             WhichForm = copy;
                             refresh();
                           });
  // Gated: while the options load, these store nothing.
  for (auto [box, setting] : {std::pair<QCheckBox*, int*>{ui.SudRemDirCBox, &CWPRemDir},
                              {ui.SudHelpGridCBox, &SudHelp}}) {
    OnCheck(box, window, *setting, [box, setting, refresh] {
      if (ActPageReady == 0) return;
      *setting = Flag(box);
      refresh();
    });
  }
  StoreSpin(ui.SudNumSpinner, window, SudForms, nullptr);
  StoreSpin(ui.SudGridFontSize, window, SudFontSize, refresh);
  StoreSpin(ui.SudLineWidthSpinner, window, SudLine, refresh);
  OnChoiceRefusedDuringJob({ui.SudEasyRB, ui.SudMediumRB, ui.SudHardRB, ui.SudVeryHardRB}, window,
                           [this](int level) {
                             if (ActPageReady == 0) return;
                             SudLevel = level;
                             SudokuPuzzle1Click();
                           });
}

}  // namespace lexivane
