/*
 * Moves the word list between the global lists and the editing table. The grid has a hidden title
 * row: grid row r is table row r-1, and row 0 reads the column header, so RowCount is one more
 * than the table's rows. The global lists keep index 0 as an empty slot, so entry i sits at index
 * i and grid row i. WordListToGrid fills the table from the globals, and GridToWordList reads it
 * back, packing out rows without a word and setting WLModified. DeleteWLBtnClick blanks one row
 * and packs the rest.
 */
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QUndoStack>

#include <algorithm>

#include "data/globals.h"
#include "mainwindow/dialog_facade.h"
#include "mainwindow/grid_cell_delegate.h"
#include "mainwindow/grid_cells.h"
#include "mainwindow/main_form.h"
#include "mainwindow/word_list_area.h"
#include "pages/qt_text.h"
#include "platform/text.h"

namespace lexivane {
namespace {

// Only the warnings in GridToWordList use these limits; longer entries are still kept.
constexpr int kMaxWordLength = 30;
constexpr int kMaxClueLength = 120;
// Below this many entries the grid keeps rows 1..200; from it on, the
// entries and ten empty rows.
constexpr int kFullGridEntries = 200;

// Each list starts with one empty string, so the first entry read lands at index 1, matching grid
// rows and the global lists.
struct GridEntries {
  StringList words{""};
  StringList clues{""};
};

}  // namespace

// Counts the hidden title row: a table of 200 rows reports 201.
int WordListArea::RowCount() const { return WLTable->rowCount() + 1; }

// Takes the title row off again; a count of 1 or less leaves an empty table.
void WordListArea::SetRowCount(int rows) { WLTable->setRowCount(std::max(rows - 1, 0)); }

QString WordListArea::Cell(int row, int col) const {
  if (row == 0) return WLTable->horizontalHeaderItem(col)->text();
  return GridText(WLTable, row - 1, col);
}

void WordListArea::SetCell(int row, int col, const QString& text) {
  SetGridText(WLTable, row - 1, col, text);
}

// Example: 150 entries give 201 grid rows, rows 1..200. Then 250 entries give 261, that is 250
// entries and ten empty rows.
void WordListArea::SetRowsFor(int entries) {
  SetRowCount(entries < kFullGridEntries ? kFullGridEntries + 1 : entries + 11);
}

// Clears column 0 too, so WriteRowNumbers must follow wherever the numbers should show.
void WordListArea::ClearCells() {
  for (int row = 1; row < RowCount(); ++row)
    for (int col = 0; col < 3; ++col) SetCell(row, col, QString());
}

// The number column is part of the grid's frame: it cannot be chosen,
// edited or reached with Tab.
void WordListArea::WriteRowNumbers() {
  // Taken from the palette so the number column looks like part of the frame.
  const QBrush frame = WLTable->palette().button();
  const QBrush ink = WLTable->palette().windowText();
  QFont bold = WLTable->font();
  bold.setBold(true);
  for (int row = 0; row < WLTable->rowCount(); ++row) {
    QTableWidgetItem* item = WLTable->item(row, 0);
    // Items are made only for rows that lack one, so rows added by SetRowsFor get the frame look.
    // Every row's number is then rewritten.
    if (item == nullptr) {
      item = new QTableWidgetItem;
      item->setFlags(Qt::NoItemFlags);
      item->setBackground(frame);
      item->setForeground(ink);
      item->setFont(bold);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      WLTable->setItem(row, 0, item);
    }
    // Table row 0 is grid row 1 and shows 1.
    item->setText(QString::number(row + 1));
  }
}

// Commits an editor left open, so its text is in the table before cells are read.
void WordListArea::FinishEditing() { WLTableEditor->CommitOpenEditor(); }

// Passes the cell's current and new text to SetCellsUndoable under the label "Edit".
void WordListArea::EditCell(const QModelIndex& index, const QString& text) {
  SetCellsUndoable(WLTable, *WLTableUndoRedo,
                   {{index.row(), index.column(), GridText(WLTable, index.row(), index.column()),
                     text}},
                   "Edit");
}

void WordListArea::ShowRefusal(const QString& message) {
  // After the key press has been handled, not inside it.
  QMetaObject::invokeMethod(
      &form_, [message] { Dialogs().ErrorBox(message); }, Qt::QueuedConnection);
}

void WordListArea::WordListToGrid() {
  EdtWLTopic->setText(ToQString(WLTopic));
  EdtWLInfo->setText(ToQString(WLTopicInfo));
  // The topic and info are shown even when there is no list, but then the rows are left as they
  // are.
  if (WLWordList.empty()) return;
  // Size minus one is the entry count without the index 0 slot. For example, 5 elements give 4
  // entries and 201 grid rows.
  SetRowsFor(static_cast<int>(WLWordList.size()) - 1);
  ClearCells();
  WriteRowNumbers();
  // Capped by the list's size, so a WLWordCount larger than the list does not read past it. Clues
  // are read with at(), which throws if the clue list is shorter.
  const int entries = std::min<int>(WLWordCount, static_cast<int>(WLWordList.size()) - 1);
  for (int i = 1; i <= entries; ++i) {
    SetCell(i, 1, ToQString(WLWordList[i]));
    SetCell(i, 2, ToQString(WLClueList.at(i)));
  }
}

void WordListArea::GridToWordList(bool warnLengths) {
  // The open editor is committed first, or the cell being typed in would be missed.
  FinishEditing();
  // With no list loaded and no word in row 1, nothing is taken and the list counts as unchanged.
  if (WLWordList.empty() && Trim(FromQString(Cell(1, 1))).empty()) {
    WLModified = 0;
    return;
  }
  GridEntries grid;
  bool rowsMove = false;  // an entry below a row without a word moves up
  for (int row = 1; row < RowCount(); ++row) {
    const QString wordCell = Cell(row, 1);
    // Rows with an empty word cell are skipped, clue and all. A cell of only spaces is kept and
    // trims to an empty word.
    if (wordCell.isEmpty()) continue;
    // A slot index that differs from the row means an earlier row was skipped. For example, words
    // in rows 1 and 3 put row 3 at index 2 and set rowsMove.
    if (static_cast<int>(grid.words.size()) != row) rowsMove = true;
    const std::string word = Trim(FromQString(wordCell));
    // Over-long entries only raise a box each; the text is kept as typed.
    if (warnLengths && word.size() > kMaxWordLength)
      Dialogs().ErrorBox(ToQString(word + "\nMaximum word length is 30 characters"));
    const std::string clue = Trim(FromQString(Cell(row, 2)));
    if (warnLengths && clue.size() > kMaxClueLength)
      Dialogs().ErrorBox(ToQString(std::to_string(clue.size()) + " Characters\n" + clue +
                                   "\nMaximum clue length is 120 characters"));
    grid.words.push_back(word);
    grid.clues.push_back(clue);
  }
  const std::string topic = FromQString(EdtWLTopic->text());
  const std::string info = FromQString(EdtWLInfo->text());
  // WLModified is never reset here and later checks overwrite earlier ones. It ends as 1 for a new
  // count, 2 for the topic, 3 for the info, or 4 for an entry's text.
  if (grid.words.size() != WLWordList.size()) WLModified = 1;
  if (topic != WLTopic) WLModified = 2;
  if (info != WLTopicInfo) WLModified = 3;
  // True when there is at least one entry besides the index 0 slot.
  const bool holdsEntries = grid.words.size() >= 2;
  // Entries are compared one by one only when nothing else changed. Equal sizes then keep every
  // index within WLWordList.
  if (WLModified == 0 && holdsEntries) {
    for (std::size_t i = 1; i < grid.words.size(); ++i) {
      if (grid.words[i] != WLWordList[i] || grid.clues[i] != WLClueList.at(i)) {
        WLModified = 4;
        break;
      }
    }
  }
  // A grid with no entries is never stored: the globals keep their list even when WLModified was
  // set.
  if (WLModified > 0 && holdsEntries) {
    WLWordList = std::move(grid.words);
    WLClueList = std::move(grid.clues);
    WLTopic = topic;
    WLTopicInfo = info;
    // The table is rewritten, packed, from the lists just stored.
    ClearCells();
    WLWordCount = static_cast<int>(WLWordList.size()) - 1;
    WordListToGrid();
    // Undo entries name table cells; once rows have moved up, those cells hold other entries.
    if (rowsMove) WLTableUndoRedo->clear();
  }
}

void WordListArea::DeleteWLBtnClick() {
  // There is nothing to delete in an empty list.
  if (WLWordCount == 0) return;
  // Row 0 is the title row: no entry has been chosen yet.
  if (WLCellRow < 1 || WLCellRow >= RowCount()) {
    Dialogs().Beep();
    return;
  }
  if (!Dialogs().AskYesNo("Delete selected word and clue from list?")) return;
  // The open editor is committed before the row is blanked and the rows are read back.
  FinishEditing();
  // The chosen row is blanked, so the packing below skips it like any row without a word.
  SetCell(WLCellRow, 1, QString());
  SetCell(WLCellRow, 2, QString());
  GridEntries kept;
  for (int row = 1; row < RowCount(); ++row) {
    if (Cell(row, 1).isEmpty()) continue;
    kept.words.push_back(Trim(FromQString(Cell(row, 1))));
    kept.clues.push_back(Trim(FromQString(Cell(row, 2))));
  }
  ClearCells();
  // `kept` starts with the empty slot, so its size minus one is the count.
  WLWordCount = static_cast<int>(kept.words.size()) - 1;
  // The table is resized for the new count before rows are numbered and filled.
  SetRowsFor(WLWordCount);
  WriteRowNumbers();
  for (int i = 1; i <= WLWordCount; ++i) {
    SetCell(i, 1, ToQString(kept.words[i]));
    SetCell(i, 2, ToQString(kept.clues[i]));
  }
  // The edits remembered name rows that now hold other entries.
  WLTableUndoRedo->clear();
}

}  // namespace lexivane
