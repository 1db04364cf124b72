#include "mainwindow/wordlist/word_list_area.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "data/globals.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/widgets/focus_exit.h"
#include "mainwindow/widgets/grid_cell_delegate.h"
#include "mainwindow/widgets/on_shown.h"
#include "mainwindow/common/help.h"
#include "mainwindow/wordlist/word_list_host.h"
#include "pages/qt_path.h"

namespace lexivane {
WordListArea::WordListArea(const WordListWindowParts& parts, std::unique_ptr<WordListHost> host)
    : parts_(parts), host_(std::move(host)) {
  BuildPage();
  ConnectCommands();
  ConnectFocusEvents();
}

// The window outlives its areas: its widgets may still report an edit or a
// focus change while they are torn down.
WordListArea::~WordListArea() {
  delete focus_watch_;
  delete shown_watch_;
  WLTableEditor->SetCommit(nullptr);
  WLTableEditor->SetRefused(nullptr);
}

void WordListArea::ConnectCommands() {
  ConnectButtons();
  ConnectMenuEntries();
  ConnectCurrentCell();
}

void WordListArea::ConnectButtons() {
  QObject* context = parts_.window;
  using Handler = void (WordListArea::*)();
  // A print job lets window messages run between its pages; a command that
  // changed the list or the page there would cut the job short.
  const std::pair<QToolButton*, Handler> changingButtons[] = {
      {NewWLBtn, &WordListArea::NewWLBtnClick},
      {OpenWLBtn, &WordListArea::OpenWLBtnClick},
      {SaveWLBtn, &WordListArea::SaveWLBtnClick},
      {CutBtn, &WordListArea::CutBtnClick},
      {PasteBtn, &WordListArea::PasteBtnClick},
      {UnDoWLBtn, &WordListArea::UnDoWLBtnClick},
      {ReDoWLBtn, &WordListArea::ReDoWLBtnClick},
      {ReplaceWLBtn, &WordListArea::ReplaceWLBtnClick},
      {SpellBtn, &WordListArea::SpellBtnClick},
      {DeleteWLBtn, &WordListArea::DeleteWLBtnClick},
      {ManipulateWLBtn, &WordListArea::ManipulateWLBtnClick},
      {ForeignWLBtn, &WordListArea::ForeignWLBtnClick},
      {MergeWLBtn, &WordListArea::MergeWLBtnClick},
      {GoToActivitiesBtn, &WordListArea::GoToActivitiesBtnClick}};
  for (const auto& [button, handler] : changingButtons)
    ConnectRefusedDuringJob(button, &QToolButton::clicked, context,
                            [this, handler] { (this->*handler)(); });
  const std::pair<QToolButton*, Handler> readingButtons[] = {
      {CopyBtn, &WordListArea::CopyBtnClick},
      {SearchWLBtn, &WordListArea::SearchWLBtnClick},
      {HelpWLBtn, &WordListArea::HelpWLBtnClick}};
  for (const auto& [button, handler] : readingButtons)
    ConnectCommand(button, &QToolButton::clicked, context, [this, handler] { (this->*handler)(); });
}

void WordListArea::ConnectMenuEntries() {
  QObject* context = parts_.window;
  using Handler = void (WordListArea::*)();
  const std::pair<QAction*, Handler> entries[] = {
      {parts_.NewWordList1, &WordListArea::NewWLBtnClick},
      {parts_.Open1, &WordListArea::OpenWLBtnClick},
      {parts_.Import1, &WordListArea::Import1Click},
      {parts_.Save1, &WordListArea::SaveWLBtnClick},
      {parts_.SaveAs1, &WordListArea::SaveAs1Click},
      {parts_.Close1, &WordListArea::Close1Click},
      {parts_.EditWordList1, &WordListArea::EditWordList1Click}};
  for (const auto& [entry, handler] : entries)
    ConnectRefusedDuringJob(entry, &QAction::triggered, context,
                            [this, handler] { (this->*handler)(); });

  // The Edit menu runs the grid's own clipboard commands while its page is
  // shown; a cell being edited keeps the usual text shortcuts.
  const std::tuple<QAction*, Handler, QKeySequence::StandardKey, bool> clipboard[] = {
      {parts_.Copy1, &WordListArea::CopyBtnClick, QKeySequence::Copy, false},
      {parts_.Cut1, &WordListArea::CutBtnClick, QKeySequence::Cut, true},
      {parts_.Paste1, &WordListArea::PasteBtnClick, QKeySequence::Paste, true}};
  for (const auto& [entry, handler, keys, changes] : clipboard) {
    entry->setShortcut(keys);
    ConnectCommand(entry, &QAction::triggered, context, [this, handler, changes] {
      if (changes) PassJobGate();
      if (PageShown()) (this->*handler)();
    });
  }
}

void WordListArea::ConnectCurrentCell() {
  QObject* context = parts_.window;
  // A press is the click: a press that closes another cell's editor gives
  // no click signal, yet the user clicked this cell.
  QObject::connect(WLTable, &QTableWidget::cellPressed, context,
                   [this](int row, int col) { WLTableClickCell(row + 1, col); });
  // The keyboard moves the current cell too: Delete and the palette act on
  // the cell the teacher sees as current, however it got there.
  // (The grid's own currentCellChanged stays with the selection model it
  // was made with, not the one that replaced it.)
  QObject::connect(WLTable->selectionModel(), &QItemSelectionModel::currentChanged, context,
                   [this](const QModelIndex& current) {
                     if (current.isValid()) WLTableClickCell(current.row() + 1, current.column());
                   });
}

// A page hidden by a command loses the focus without handing it on; that
// is an exit too.
void WordListArea::ConnectFocusEvents() {
  focus_watch_ = WatchFocusAreas(
      {{WLTable, {}, [this] { WLTableExit(); }, true},
       {parts_.WLGridPage, [this] { RunCommand([this] { WLGridPageEnter(); }); },
        [this] { RunCommand([this] { WLGridPageExit(); }); }, true}},
      parts_.window);
  // Back on the page, the palette inserts where Delete deletes.
  shown_watch_ = PickCurrentCellWhenShown(WLTable, parts_.window,
                                          [this](int row, int col) { WLTableClickCell(row, col); });
}

bool WordListArea::PageShown() const { return host_->GridPageShown(); }

void WordListArea::WLTableClickCell(int row, int col) {
  WLCellRow = row;
  WLCellCol = col;
  WLCellPicked = true;
}

void WordListArea::WLTableExit() { WLCellPicked = true; }

void WordListArea::WLGridPageEnter() {
  for (QAction* entry : {parts_.Copy1, parts_.Cut1, parts_.Paste1}) entry->setEnabled(true);
}

void WordListArea::WLGridPageExit() {
  if (WLWordList.size() < 2) return;
  GridToWordList();
  AskSaveChanges(AskAgain::AfterNewChanges);
  WLCellPicked = false;
  for (QAction* entry : {parts_.Copy1, parts_.Cut1, parts_.Paste1}) entry->setEnabled(false);
}

void WordListArea::EditWordList1Click() {
  ShowGridPage();
  if (WLWordList.size() < 2) OpenWLBtnClick();
}

void WordListArea::GoToActivitiesBtnClick() {
  if (!EnsureWordList() || WLWordList.empty()) return;
  host_->SetCaption(PathToQString(WLName1));
  host_->ShowWithoutActivity();
}

void WordListArea::HelpWLBtnClick() { OpenHelpContext(3010); }

}  // namespace lexivane
