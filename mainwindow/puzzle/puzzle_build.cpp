// Choosing a puzzle kind, building and presenting its layouts, the sudoku
// page, the New command and the candidate buttons.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringList>
#include <QToolButton>

#include <algorithm>

#include "data/globals.h"
#include "data/settings.h"
#include "data/sudoku_file.h"
#include "data/word_picking.h"
#include "engine/layout.h"
#include "engine/sudoku_maker.h"
#include "mainwindow/common/busy_cursor.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/common/shown_puzzle.h"
#include "mainwindow/widgets/paint_box.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/puzzle/puzzle_host.h"
#include "mainwindow/puzzle/puzzle_kinds.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "pages/activity_page.h"
#include "pages/page_model.h"
#include "pages/qt_text.h"

namespace lexivane {
namespace {

QString PickingMessage(int error) {
  switch (error) {
    case 3:
      return "Error - No Words in Wordlist";
    case 4:
      return "Error - Not Enough Words";
    case 5:
      return "Error - All Words Must Have Clues";
    default:
      return {};
  }
}

// At most this many left-out words are named; a longer list ends in a count.
constexpr std::size_t kLeftOutNamed = 10;

QString LeftOutWordsNotice(const StringList& words) {
  QStringList named;
  for (std::size_t i = 0; i < words.size() && i < kLeftOutNamed; ++i)
    named.push_back("\"" + ToQString(words[i]) + "\"");
  QString list;
  if (words.size() > kLeftOutNamed) {
    list = named.join(", ") + " and " + QString::number(words.size() - kLeftOutNamed) +
           " more words";
  } else if (named.size() > 1) {
    list = named.mid(0, named.size() - 1).join(", ") + " and " + named.back();
  } else {
    list = named.front();
  }
  return list + (words.size() > 1 ? " are" : " is") +
         " left out of the puzzle: a word containing \"#\" cannot be placed in a puzzle grid.";
}

void AppendAll(StringList& to, const StringList& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// The loaded list put back in its order, also when the picking fails.
class KeepLoadedListOrder {
 public:
  KeepLoadedListOrder() : words_(WLWordList), clues_(WLClueList) {}
  ~KeepLoadedListOrder() {
    WLWordList = std::move(words_);
    WLClueList = std::move(clues_);
  }
  KeepLoadedListOrder(const KeepLoadedListOrder&) = delete;
  KeepLoadedListOrder& operator=(const KeepLoadedListOrder&) = delete;

 private:
  StringList words_;
  StringList clues_;
};

}  // namespace

void PuzzleArea::CrosswordPuzzle1Click() { RunWordPuzzleCommand(kActCrossword); }
void PuzzleArea::KrissKrossClues1Click() { RunWordPuzzleCommand(kActKrissKrossClues); }
void PuzzleArea::KrissKrossFirstLetter1Click() {
  RunWordPuzzleCommand(kActKrissKrossFirstLetter);
}
void PuzzleArea::KrissKrossWords1Click() { RunWordPuzzleCommand(kActKrissKrossWords); }

void PuzzleArea::RunWordPuzzleCommand(int activity) {
  if (!host_->EnsureWordList() || WLWordList.empty()) return;
  CurActivity = activity;
  host_->SetCaption(ActivityCaption(activity));
  if (IsWordPuzzle(PrevActivity) && PrevActivity != activity) {
    // The layout on screen, shown for the new kind without a new search.
    ShowPuzzlePage();
    ShowKindOptions(activity);
    Page().ProgTypeLbl->setText(ActivityName(activity));
    if (LayoutExtendedByAddition())
      ShowPlacedLayout();
    else
      PresentPuzzleCandidate();
  } else {
    BusyCursor busy;
    ActPageReady = 0;
    LoadActivityOptions();
    newTurn_ = 0;
    BuildWordPuzzleActivity();
    SayWhenNoWordFits();
  }
  PrevActivity = activity;
}

void PuzzleArea::SudokuPuzzle1Click() {
  CurActivity = kActSudoku;
  host_->SetCaption(ActivityCaption(kActSudoku));
  ActPageReady = 0;
  LoadActivityOptions();
  BuildSudokuActivity();
  PrevActivity = kActSudoku;
}

bool PuzzleArea::LayoutExtendedByAddition() { return !SavedWLName1.empty(); }

void PuzzleArea::BuildWordPuzzleActivity() {
  // A rebuild must not inherit the error of an addition that was refused.
  ActError = 1;
  PickActivityWords();
  // Named again with "Not Enough Words", which they explain.
  if (LeftOutWordsChanged() || ActError == 4) SayLeftOutWords();
  SavedWLTopic.clear();
  SavedWLTopicInfo.clear();
  SavedWLName1.clear();
  PuzPlacedWords.clear();
  PuzPlacedClues.clear();
  if (ActError != 1) {
    const QString message = PickingMessage(ActError);
    if (!message.isEmpty()) Dialogs().Notice(message);
    return;
  }
  host_->ShowPuzzlePage();
  AppendAll(ActWordList, PickWordList);
  AppendAll(ActClueList, PickClueList);
  PuzSearchLayouts();
  if (CWPForms > PuzCandCount) CWPForms = PuzCandCount;
  // Lowering the maximum below the forms shown runs the forms handler.
  ui_->PuzNumSpinner->setRange(std::min(1, PuzCandCount), PuzCandCount);
  // An addition disabled these; every form of a new search can be printed.
  Page().ProgPrnMultiBtn->setEnabled(true);
  ui_->PuzNumSpinner->setEnabled(true);
  ui_->CwpPrevBtn->setEnabled(true);
  ui_->CwpNextBtn->setEnabled(true);
  PresentPuzzleCandidate();
  host_->UpdateStatusBar();
  if (PuzCandCount == 0) {
    // Nothing to page through, print or save.
    PuzCandIndex = 0;
    ShowCandidateCount();
  }
}

// Said after a puzzle command, not at every size a resizing passes through.
void PuzzleArea::SayWhenNoWordFits() {
  if (ActError == 1 && PuzCandCount == 0) Dialogs().Notice(kNoWordFits);
}

void PuzzleArea::SayLeftOutWords() {
  if (!ActLeftOutWords.empty()) Dialogs().Notice(LeftOutWordsNotice(ActLeftOutWords));
}

void PuzzleArea::PickActivityWords() {
  const int entries = static_cast<int>(WLWordList.size()) - 1;
  if (newTurn_ == 0 || entries < 1 || WLWordList != turnedWords_ ||
      WLClueList != turnedClues_) {
    PrepareActivityWords();
    return;
  }
  KeepLoadedListOrder keep;
  for (int i = 0; i < newTurn_; ++i) RotateWordLists();
  PrepareActivityWords();
}

void PuzzleArea::PresentPuzzleCandidate() {
  PuzPlacedWords.clear();
  PuzPlacedClues.clear();
  PuzBuildLayout();
  ShowPlacedLayout();
  ui_->AddWLtoCWPBtn->setEnabled(true);
}

// Trims the layout in the grids, numbers it or gives it its word bank, and
// shows it with its counts, shrunk to one page when that is asked for.
void PuzzleArea::ShowPlacedLayout() {
  PuzTrimGrid();
  if (CurActivity == kActCrossword)
    PuzNumberWords();
  else
    PuzMakeWordBank();
  ui_->PuzWdCntLbl->setText(QString::number(PuzPlacedCount) + " Words");
  host_->ShowWordsUsed(QString::number(PuzPlacedCount) + " Words Used");
  host_->RefreshActivityPreview();
  ShrinkActivityToOnePage();
  SyncShrinkControls();
  ShowCandidateCount();
}

void PuzzleArea::ShowCandidateCount() {
  ui_->PuzFormCntLbl->setText(QString::number(PuzCandIndex) + " of " +
                              QString::number(PuzCandCount));
}

void PuzzleArea::BuildSudokuActivity() {
  host_->ShowPuzzlePage();
  ActWordList.clear();
  ActClueList.clear();
  ActAuxList.clear();
  SudMakePuzzle();
  SudMakePuzzle();
  SudPuzzleLine = ActWordList.at(0);
  SudSecondLine = ActAuxList.at(0);
  host_->RefreshActivityPreview();
}

void PuzzleArea::ProgNewActBtnClick() {
  if (ActPageReady == 0) return;
  if (IsWordPuzzle(CurActivity)) {
    BusyCursor busy;
    WLWordCount = std::max(0, static_cast<int>(WLWordList.size()) - 1);
    ActPageReady = 0;
    LoadActivityOptions();
    if (WLWordList != turnedWords_ || WLClueList != turnedClues_) {
      newTurn_ = 0;
      turnedWords_ = WLWordList;
      turnedClues_ = WLClueList;
    }
    newTurn_ = (newTurn_ + 3) % std::max(1, WLWordCount);
    BuildWordPuzzleActivity();
    SayWhenNoWordFits();
  } else if (CurActivity == kActSudoku) {
    BuildSudokuActivity();
    host_->RefreshActivityPreview();
  }
}

void PuzzleArea::CwpPrevBtnClick() { StepCandidate(-1); }
void PuzzleArea::CwpNextBtnClick() { StepCandidate(+1); }

void PuzzleArea::StepCandidate(int step) {
  const int wanted = PuzCandIndex + step;
  if (wanted >= 1 && wanted <= PuzCandCount) {
    PuzCandIndex = wanted;
    CWPStartCol = PuzCandCol.at(wanted);
    CWPStartRow = PuzCandRow.at(wanted);
    PresentPuzzleCandidate();
    host_->ApplyPageGeometry();
    ActPrintMode = kPreviewPage;
    DrawWantedPage();
  } else {
    Dialogs().Beep();
  }
  ShowCandidateCount();
}

void PuzzleArea::ProgPrevPageBtnClick() { StepPage(-1); }
void PuzzleArea::ProgNextPageBtnClick() { StepPage(+1); }

void PuzzleArea::StepPage(int step) {
  const int wanted = ActPageNo + step;
  if (wanted < 1 || wanted > ActPageCount) {
    Dialogs().Beep();
    return;
  }
  ActPageNo = wanted;
  ActPrintMode = kPreviewPage;
  DrawWantedPage();
}

// Draws page ActPageNo into the preview bitmap with the geometry it has.
void PuzzleArea::DrawWantedPage() {
  if (!parts_.ActBitmap.isNull()) {
    QPainter painter(&parts_.ActBitmap);
    DrawActivityPage(painter, ActPageNo, parts_.ActBitmap.width(), host_->WindowHeight(),
                     ActPrintMode, ActPixPerInchX, ActPixPerInchY);
  }
  host_->RepaintWindow();
  Page().PActPaintBox->update();
}

}  // namespace lexivane
