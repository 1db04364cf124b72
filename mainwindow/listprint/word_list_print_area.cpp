/*
 * Runs the word list print page. The constructor builds the toolbar, sets the font boxes from the
 * settings and connects every control; commands that change the list or its pages are refused
 * while a print job runs. The preview works through shared globals: WLPrintMode, WLPageNo and
 * WLPageCount are set first, then DrawWordListPage paints WLBitmap. A kCountPages pass leaves the
 * count in WLPageCount, which paging and ShowPreviewPage rely on. Printing counts the pages again
 * and shows the earlier page again when the job does not finish.
 */
#include "mainwindow/listprint/word_list_print_area.h"

#include <QAction>
#include <QFontComboBox>
#include <QImage>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/common/area_calls.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/widgets/font_choice.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/common/help.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/common/job_titles.h"
#include "mainwindow/widgets/paint_box.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "mainwindow/listprint/word_list_printing.h"
#include "pages/page_model.h"
#include "mainwindow/common/print_job.h"
#include "pages/qt_text.h"
#include "pages/word_list_page.h"

#include <algorithm>

namespace lexivane {
namespace {

const char kNoWordList[] = "No Word List in Memory";

// A WLWordList with fewer than two entries counts as no list loaded.
bool WordListLoaded() { return WLWordList.size() >= 2; }

}  // namespace

WordListPrintArea::WordListPrintArea(const WordListPrintWindowParts& parts,
                                     std::unique_ptr<AreaCalls> calls)
    : parts_(parts), calls_(std::move(calls)) {
  BuildWordListPrintToolBar(parts_.WLCanvas.ToolBarPnl, Bar);
  FillFontControls();
  ConnectControls();
}

WordListPrintArea::~WordListPrintArea() = default;

void WordListPrintArea::FillFontControls() {
  // The blockers stop these setters from firing the change handlers, so the method can also put
  // the boxes back after a refused change.
  const QSignalBlocker nameBlocker(Bar.ListFontName);
  const QSignalBlocker sizeBlocker(Bar.WLFontSize);
  Bar.ListFontName->setCurrentFont(QFont(ToQString(WLFontName)));
  Bar.WLFontSize->setValue(WLFontSize);
}

void WordListPrintArea::ConnectControls() {
  // Print and Cancel use the plain connection, so they still answer during a job; Cancel has to be
  // reachable then.
  const auto click = [this](auto* sender, auto signal, void (WordListPrintArea::*handler)()) {
    ConnectCommand(sender, signal, parts_.window, [this, handler] { (this->*handler)(); });
  };
  // What changes the list or its pages waits for the running job's end.
  const auto refused = [this](auto* sender, auto signal, void (WordListPrintArea::*handler)(),
                              std::function<void()> putBack = {}) {
    ConnectRefusedDuringJob(sender, signal, parts_.window, [this, handler] { (this->*handler)(); },
                            std::move(putBack));
  };
  click(Bar.WLPrintBtn, &QToolButton::clicked, &WordListPrintArea::WLPrintBtnClick);
  click(Bar.WLCancelPrnBtn, &QToolButton::clicked, &WordListPrintArea::WLCancelPrnBtnClick);
  refused(Bar.WLPreviewBtn, &QToolButton::clicked, &WordListPrintArea::WLPreviewBtnClick);
  refused(Bar.WLPrevPageBtn, &QToolButton::clicked, &WordListPrintArea::WLPrevPageBtnClick);
  refused(Bar.WLNextPageBtn, &QToolButton::clicked, &WordListPrintArea::WLNextPageBtnClick);
  refused(Bar.EditWLBtn, &QToolButton::clicked, &WordListPrintArea::EditWLBtnClick);
  // When the change is refused, FillFontControls puts the box back to the saved setting.
  refused(Bar.ListFontName, &QFontComboBox::currentFontChanged,
          &WordListPrintArea::ListFontNameChange, [this] { FillFontControls(); });
  // One font setting, shown in both boxes; this page draws itself again
  // whenever it is shown. The family is picked from the box's list: setting
  // it as a font would rebuild the list of every installed font.
  QObject::connect(parts_.ProgFontName, &QFontComboBox::currentFontChanged, parts_.window,
                   [this](const QFont& font) {
                     // A running job refuses the puzzle's font and puts it back.
                     if (JobRefusesCommands()) return;
                     // The flag makes ListFontNameChange ignore the move below, so the change does
                     // not echo back into ProgFontName. The rollback clears it when the lambda
                     // ends.
                     const QScopedValueRollback following(followingPuzzleFont_, true);
                     const int index = Bar.ListFontName->findText(font.family());
                     if (index >= 0)
                       Bar.ListFontName->setCurrentIndex(index);
                     else
                       Bar.ListFontName->setCurrentFont(font);
                   });
  refused(Bar.WLFontSize, &QSpinBox::valueChanged, &WordListPrintArea::WLFontSizeChange,
          [this] { FillFontControls(); });
  refused(parts_.EditWLBtn2, &QToolButton::clicked, &WordListPrintArea::EditWLBtnClick);
  refused(parts_.PrintWordList1, &QAction::triggered, &WordListPrintArea::PrintWLBtnClick);
  refused(parts_.PrinterSetUp1, &QAction::triggered, &WordListPrintArea::PrintWLSetUpBtnClick);
  refused(parts_.PrintWLBtn, &QToolButton::clicked, &WordListPrintArea::PrintWLBtnClick);
  refused(parts_.PrintWLSetUpBtn, &QToolButton::clicked, &WordListPrintArea::PrintWLSetUpBtnClick);
  // The page prints the word list, whatever puzzle was built before.
  ConnectCommand(Bar.RzToolbarButton24, &QToolButton::clicked, parts_.window,
                 [] { OpenHelpContext(kHelpWordLists); });
  // Entering the print tab by any route runs WLPrintPgEnter, except when ShowTab does it from
  // PrintWLBtnClick, which refreshes the preview itself.
  QObject::connect(parts_.WLEditControl, &QStackedWidget::currentChanged, parts_.window, [this] {
    if (!showingPage_ && parts_.WLEditControl->currentWidget() == parts_.WLPrintPg)
      RunCommand([this] { WLPrintPgEnter(); });
  });
}

void WordListPrintArea::DrawPreviewPage() {
  QImage& bitmap = parts_.WLBitmap;
  // A null bitmap is not drawn, but the window and the canvas still repaint.
  if (!bitmap.isNull()) {
    QPainter painter(&bitmap);
    DrawWordListPage(painter, WLPageNo, bitmap.width(), bitmap.height(), WLPrintMode,
                     WLPixPerInchX, WLPixPerInchY);
  }
  parts_.window->update();
  parts_.WLCanvas.WLPaintBox->update();
}

void WordListPrintArea::ShowPreviewPage(int page) {
  WLPrintMode = kPreviewPage;
  // For example, page 5 with WLPageCount 3 shows page 3, and a count of 0 shows page 1 through
  // max(…, 1).
  WLPageNo = std::clamp(page, 1, std::max(WLPageCount, 1));
  DrawPreviewPage();
}

void WordListPrintArea::PaginateWordList() {
  WLPrintMode = kCountPages;
  WLPageNo = 0;
  WLPageCount = 0;
  // The geometry is applied before counting, so the pages match the current paper.
  calls_->ApplyPageGeometry();
  DrawPreviewPage();
  // The paging buttons are enabled only for two or more pages.
  const bool paging = WLPageCount > 1;
  Bar.WLPrevPageBtn->setEnabled(paging);
  Bar.WLNextPageBtn->setEnabled(paging);
}

void WordListPrintArea::RefreshWordListPreview() {
  WLPrintMode = kCountPages;
  PaginateWordList();
  WLPrintMode = kPreviewPage;
  WLPageNo = 1;
  DrawPreviewPage();
}

void WordListPrintArea::PrintWLBtnClick() {
  if (!WordListLoaded()) {
    Dialogs().Notice(kNoWordList);
    return;
  }
  if (!calls_->EnsureWordList()) return;
  // The grid's edits are committed, and a modified list is saved, before the preview shows it.
  calls_->CommitGridAgain();
  if (WLModified != 0) calls_->SaveWordList();
  {
    // Guards the tab switch so the currentChanged handler does not run WLPrintPgEnter as well.
    showingPage_ = true;
    ShowTab(parts_.WLPrintPg, "Print Word List");
    showingPage_ = false;
  }
  RefreshWordListPreview();
}

void WordListPrintArea::PrintWLSetUpBtnClick() {
  if (!WordListLoaded()) {
    Dialogs().Notice(kNoWordList);
    return;
  }
  RunPrinterSetupDialog();
}

void WordListPrintArea::WLPrintPgEnter() {
  // Does nothing when the list cannot be made or is empty.
  if (!calls_->EnsureWordList() || WLWordList.empty()) return;
  WLPrintMode = kPreviewPage;
  calls_->ApplyPageGeometry();
  RefreshWordListPreview();
}

void WordListPrintArea::WLPrintBtnClick() {
  // The pages are counted again before a job, which blanks the preview; a
  // job that does not finish shows the page that was shown.
  const int shown = WLPageNo;
  bool counted = false;
  // Restores the page only when counting ran, since only that blanked the preview.
  const auto showAgain = [this, shown, &counted] {
    if (counted) ShowPreviewPage(shown);
  };
  bool printed = false;
  try {
    // The setup dialog, now or since the last job, may have changed the paper.
    printed = PrintWordListPages(WordListJobTitle(), [this, &counted] {
      counted = true;
      PaginateWordList();
    });
  } catch (...) {
    showAgain();
    throw;
  }
  if (!printed) {
    showAgain();
    return;
  }
  // After a finished job the stop flag is cleared and the preview returns to page 1.
  StopRequested = 0;
  calls_->ApplyPageGeometry();
  WLPageNo = 1;
  WLPrintMode = kPreviewPage;
  DrawPreviewPage();
}

// Connected without refusal, so the flag can be set while a job runs.
void WordListPrintArea::WLCancelPrnBtnClick() { StopRequested = 1; }

void WordListPrintArea::WLPreviewBtnClick() {
  // Toggles between 1 and 0; any value other than 1 becomes 1.
  WLPreviewFullSize = WLPreviewFullSize == 1 ? 0 : 1;
  WLPrintMode = kPreviewPage;
  calls_->ApplyPageGeometry();
  RefreshWordListPreview();
}

void WordListPrintArea::WLPrevPageBtnClick() {
  // At the first page there is nowhere to go, so it only beeps; WLNextPageBtnClick does the same
  // at the last page.
  if (WLPageNo <= 1) {
    Dialogs().Beep();
    return;
  }
  --WLPageNo;
  WLPrintMode = kPreviewPage;
  DrawPreviewPage();
}

void WordListPrintArea::WLNextPageBtnClick() {
  if (WLPageNo >= WLPageCount) {
    Dialogs().Beep();
    return;
  }
  ++WLPageNo;
  WLPrintMode = kPreviewPage;
  DrawPreviewPage();
}

void WordListPrintArea::WLFontSizeChange() {
  WLFontSize = Bar.WLFontSize->value();
  RefreshWordListPreview();
}

void WordListPrintArea::ListFontNameChange() {
  // Set while this box follows the puzzle page's font, so that change is not written back or
  // echoed.
  if (followingPuzzleFont_) return;
  WLFontName = ChosenFontName(Bar.ListFontName->currentFont().family());
  // The puzzle page's box follows. Its handler sets followingPuzzleFont_, so its move back into
  // this box does nothing.
  parts_.ProgFontName->setCurrentFont(Bar.ListFontName->currentFont());
  RefreshWordListPreview();
}

void WordListPrintArea::EditWLBtnClick() { ShowTab(parts_.WLGridPg, "Word List"); }

void WordListPrintArea::ShowTab(QWidget* tab, const std::string& page) {
  // The outer page must be current before the inner tab shows; the title becomes, for example,
  // ProductTitle + " - Word List".
  parts_.MainPageControl->setCurrentWidget(parts_.WLGridPage);
  parts_.WLEditControl->setCurrentWidget(tab);
  parts_.window->setWindowTitle(ToQString(ProductTitle + " - " + page));
}

}  // namespace lexivane
