/*
 * Carries out the word list page's editing commands: clipboard copy, cut and paste, undo and redo,
 * find and replace, spell check, list manipulation and inserting a character from the palette.
 * Most commands first call FinishEditing, so that text still in an open cell editor is committed
 * before cells are read. Commands that change cells build CellChange records (grid row, column,
 * old text, new text) and hand them to SetCellsUndoable, which records them on WLTableUndoRedo
 * under one step name. Grid rows are list rows minus one, because list row 0 is the header.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableWidget>
#include <QUndoStack>

#include <algorithm>

#include "data/globals.h"
#include "data/word_picking.h"
#include "mainwindow/widgets/char_palette.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/wordlist/find_replace_dialog.h"
#include "mainwindow/widgets/grid_caret.h"
#include "mainwindow/widgets/grid_insert.h"
#include "mainwindow/widgets/grid_cell_delegate.h"
#include "mainwindow/wordlist/grid_clipboard.h"
#include "mainwindow/wordlist/grid_rows.h"
#include "mainwindow/wordlist/manipulate_dialog.h"
#include "mainwindow/common/spell_check.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "mainwindow/wordlist/word_list_manipulation.h"
#include "mainwindow/wordlist/word_list_host.h"
#include "pages/qt_text.h"

namespace lexivane {
namespace {

// Column 0 holds the row numbers, so a paste or cut never starts left of column 1.
constexpr int kFirstTextColumn = 1;
constexpr int kMaxRandomized = 200;

}  // namespace

void WordListArea::CopyBtnClick() {
  if (!PageShown()) return;
  FinishEditing();
  const QString text = SelectedCellsText(WLTable);
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void WordListArea::CutBtnClick() {
  if (!PageShown()) return;
  // CopyBtnClick commits the open editor and copies the selected texts first, so the clipboard
  // holds what the cut then removes.
  CopyBtnClick();
  SetCellsUndoable(WLTable, *WLTableUndoRedo, CutChanges(WLTable, kFirstTextColumn), "Cut");
}

void WordListArea::PasteBtnClick() {
  if (!PageShown()) return;
  FinishEditing();
  const QString text = QApplication::clipboard()->text();
  // Line breaks and tabs part the cells; what is between them must fit a cell.
  const QString refusal = CellTextRefusal(QString(text).remove(u'\n').remove(u'\r'));
  if (!refusal.isEmpty()) {
    Dialogs().ErrorBox(refusal);
    return;
  }
  // Without a current cell, currentRow and currentColumn give -1, and the paste starts at grid row
  // 0, column 1. A selection's top-left cell takes precedence over the current cell.
  int row = std::max(WLTable->currentRow(), 0);
  int col = std::max(WLTable->currentColumn(), kFirstTextColumn);
  if (const auto ranges = WLTable->selectedRanges(); !ranges.isEmpty()) {
    row = ranges.front().topRow();
    col = std::max(ranges.front().leftColumn(), kFirstTextColumn);
  }
  auto changes = PasteChanges(WLTable, row, col, text);
  const int lastRow = LastChangedRow(changes);
  // SetRowCount counts list rows, one more than grid rows. For example, with grid rows 0..199 and
  // lastRow 204, SetRowCount(206) makes grid rows 0..204; WriteRowNumbers then numbers the new
  // rows.
  if (lastRow >= WLTable->rowCount()) {
    SetRowCount(lastRow + 2);
    WriteRowNumbers();
  }
  SetCellsUndoable(WLTable, *WLTableUndoRedo, std::move(changes), "Paste");
}

void WordListArea::UnDoWLBtnClick() {
  if (WLWordCount == 0) return;
  FinishEditing();
  WLTableUndoRedo->undo();
}

void WordListArea::ReDoWLBtnClick() {
  if (WLWordCount == 0) return;
  FinishEditing();
  WLTableUndoRedo->redo();
}

void WordListArea::SearchWLBtnClick() { RunSearchDialog(true); }

void WordListArea::ReplaceWLBtnClick() { RunSearchDialog(false); }

void WordListArea::RunSearchDialog(bool findOnly) {
  if (WLWordCount == 0) return;
  FinishEditing();
  GridSearchDialog dialog(findOnly ? GridSearchDialog::Mode::Find : GridSearchDialog::Mode::Replace,
                          WLTable, WLTableUndoRedo, kFirstTextColumn, parts_.window);
  Dialogs().Exec(dialog);
}

void WordListArea::SpellBtnClick() {
  // Slot 0 of the list holds no entry, so at least one entry means a size of 2 or more. The grid
  // is committed and saving is offered before the texts are collected.
  if (WLWordList.size() < 2 || !host_->StartUpDone()) return;
  GridToWordList();
  AskSaveChanges(AskAgain::AfterNewChanges);
  std::string topic = FromQString(EdtWLTopic->text());
  std::string info = FromQString(EdtWLInfo->text());
  std::vector<std::string> cells;
  // Cells are collected row by row, word then clue. The later loop over changes walks the same
  // order, so its counter i matches each cell's index.
  for (int row = 1; row < RowCount(); ++row)
    for (int col = 1; col <= 2; ++col) cells.push_back(FromQString(Cell(row, col)));
  std::vector<std::string*> texts{&topic, &info};
  for (std::string& cell : cells) texts.push_back(&cell);
  constexpr std::size_t kBoxes = 2;  // the topic and the extra information come first
  SpellCheckTexts(texts, [this](std::size_t i) {
    if (i < kBoxes) return;
    // The topic and info boxes take indexes 0 and 1. For example, i = 5 gives cell 3, which is
    // grid row 1, column 2: the clue of list row 2.
    const auto cell = static_cast<int>(i - kBoxes);
    WLTable->setCurrentCell(cell / 2, 1 + cell % 2);
  });
  // What was corrected before a Cancel is kept.
  EdtWLTopic->setText(ToQString(topic));
  EdtWLInfo->setText(ToQString(info));
  std::vector<CellChange> changes;
  std::size_t i = 0;
  for (int row = 1; row < RowCount(); ++row)
    for (int col = 1; col <= 2; ++col, ++i)
      changes.push_back({row - 1, col, Cell(row, col), ToQString(cells[i])});
  SetCellsUndoable(WLTable, *WLTableUndoRedo, std::move(changes), "Spelling");
}

void WordListArea::ManipulateWLBtnClick() {
  const int choice = RunManipulateDialog();
  // Choice 0 means nothing was chosen. Choices 5 and above reorder entries, so they need at least
  // two entries.
  const bool reorders = choice >= 5;
  if (choice == 0 || WLWordCount == 0 || (reorders && WLWordCount < 2)) return;
  GridToWordList();
  StringList words = WLWordList;
  StringList clues = WLClueList;
  switch (choice) {
    case 1: case 2: ChangeCaseOfEntries(clues, choice == 2); break;
    case 3: case 4: ChangeCaseOfEntries(words, choice == 4); break;
    case 5: SortEntriesByWordLength(words, clues); break;
    case 6: AlphabetizeEntries(words, clues); break;
    case 7:
      if (WLWordCount > kMaxRandomized) {
        Dialogs().Notice("Maximum 200 words can be randomized.");
        return;
      }
      // The shuffle works on the Pick lists and leaves its result in the Act lists. All four lists
      // are cleared afterwards so that no activity lists are left behind.
      PickWordList = WLWordList;
      PickClueList = WLClueList;
      ShuffleActivityWords();
      words = ActWordList;
      clues = ActClueList;
      for (StringList* list : {&PickWordList, &PickClueList, &ActWordList, &ActClueList})
        list->clear();
      break;
  }
  MarkChanged(9);
  WLWordList = std::move(words);
  WLClueList = std::move(clues);
  WLTopic = FromQString(EdtWLTopic->text());
  WLTopicInfo = FromQString(EdtWLInfo->text());
  // WLWordCount leaves out slot 0.
  WLWordCount = static_cast<int>(WLWordList.size()) - 1;
  // One undoable step: Undo puts the rows back as they were.
  ShowRows(RowsOf(WLWordList, WLClueList, RowsFor(WLWordCount)), "Manipulate");
}

void WordListArea::ForeignWLBtnClick() {
  // The title row and the number column take no text.
  if (!WLCellPicked || WLCellRow < 1 || WLCellCol < 1 || WLCellRow >= RowCount()) {
    Dialogs().Notice("Table position to insert character not selected.");
    return;
  }
  // The caret position is read before the palette runs and before FinishEditing commits the
  // editor.
  const std::optional<int> caret = GridEditorSelStart(WLTable);
  const int code = RunCharacterPalette();
  if (code > 0) {
    FinishEditing();
    const QString c = ToQString(std::string(1, static_cast<char>(code)));
    const QString text = TextWithInsert(Cell(WLCellRow, WLCellCol), caret, c);
    SetCellsUndoable(WLTable, *WLTableUndoRedo,
                     {{WLCellRow - 1, WLCellCol, Cell(WLCellRow, WLCellCol), text}}, "Character");
    CaretAfterInsert(WLTable, WLCellRow - 1, WLCellCol, caret);
  }
  WLTable->viewport()->update();
  WLTableClickCell(WLCellRow, WLCellCol);
  // Focusing the grid itself would close its cell editor.
  QWidget* editor = WLTableEditor->OpenEditor();
  (editor != nullptr && !editor->isHidden() ? editor : WLTable)->setFocus();
}

}  // namespace lexivane
