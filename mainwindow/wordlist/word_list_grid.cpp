#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QUndoStack>

#include <algorithm>

#include "data/globals.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/widgets/grid_cell_delegate.h"
#include "mainwindow/wordlist/grid_cells.h"
#include "mainwindow/wordlist/grid_rows.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "pages/qt_text.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace lexivane {
namespace {

constexpr int kMaxWordLength = 30;
constexpr int kMaxClueLength = 120;
// Below this many entries the grid keeps rows 1..200; from it on, the
// entries and ten empty rows.
constexpr int kFullGridEntries = 200;

struct GridEntries {
  StringList words{""};
  StringList clues{""};
};

}  // namespace

int WordListArea::RowCount() const { return WLTable->rowCount() + 1; }

void WordListArea::SetRowCount(int rows) { WLTable->setRowCount(std::max(rows - 1, 0)); }

QString WordListArea::Cell(int row, int col) const {
  if (row == 0) return WLTable->horizontalHeaderItem(col)->text();
  return GridText(WLTable, row - 1, col);
}

void WordListArea::SetCell(int row, int col, const QString& text) {
  SetGridText(WLTable, row - 1, col, text);
}

int WordListArea::RowsFor(int entries) {
  return entries < kFullGridEntries ? kFullGridEntries + 1 : entries + 11;
}

GridRows WordListArea::ShownRows() const {
  GridRows rows{WLTable->rowCount(), {}, {}};
  for (int row = 0; row < rows.count; ++row) {
    rows.words.push_back(GridText(WLTable, row, 1));
    rows.clues.push_back(GridText(WLTable, row, 2));
  }
  return rows;
}

GridRows WordListArea::RowsOf(const StringList& words, const StringList& clues, int rowCount) {
  GridRows rows{rowCount - 1, {}, {}};
  for (std::size_t i = 1; i < words.size(); ++i) {
    rows.words.push_back(ToQString(words[i]));
    rows.clues.push_back(ToQString(clues.at(i)));
  }
  rows.words.resize(static_cast<std::size_t>(rows.count));
  rows.clues.resize(static_cast<std::size_t>(rows.count));
  return rows;
}

void WordListArea::PutRows(const GridRows& rows) {
  SetRowCount(rows.count + 1);
  for (int row = 0; row < rows.count; ++row) {
    const auto i = static_cast<std::size_t>(row);
    SetGridText(WLTable, row, 1, i < rows.words.size() ? rows.words[i] : QString());
    SetGridText(WLTable, row, 2, i < rows.clues.size() ? rows.clues[i] : QString());
  }
  WriteRowNumbers();
}

// Edits are remembered by row: once rows hold other entries, they would
// write into the wrong ones. So a change of the rows is an undoable step
// of its own, or the history goes.
void WordListArea::ShowRows(const GridRows& rows, const QString& stepName) {
  GridRows shown = ShownRows();
  if (rows == shown) return;
  // Only a change of texts is worth a step; more or fewer empty rows are not.
  if (!stepName.isEmpty() && !SameTextsInEachRow(shown, rows)) {
    WLTableUndoRedo->push(RowsStep(std::move(shown), rows,
                                   [this](const GridRows& r) { PutRows(r); }, stepName));
    return;
  }
  PutRows(rows);
  if (!SameEntriesInEachRow(shown, rows)) WLTableUndoRedo->clear();
}

// The number column is part of the grid's frame: it cannot be chosen,
// edited or reached with Tab.
void WordListArea::WriteRowNumbers() {
  const QBrush frame = WLTable->palette().button();
  const QBrush ink = WLTable->palette().windowText();
  const QFont bold = RowNumberFont();
  for (int row = 0; row < WLTable->rowCount(); ++row) {
    QTableWidgetItem* item = WLTable->item(row, 0);
    if (item == nullptr) {
      item = new QTableWidgetItem;
      item->setFlags(Qt::NoItemFlags);
      item->setBackground(frame);
      item->setForeground(ink);
      item->setFont(bold);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      WLTable->setItem(row, 0, item);
    }
    item->setText(QString::number(row + 1));
  }
}

void WordListArea::FinishEditing() { WLTableEditor->CommitOpenEditor(); }

void WordListArea::EditCell(const QModelIndex& index, const QString& text) {
  SetCellsUndoable(WLTable, *WLTableUndoRedo,
                   {{index.row(), index.column(), GridText(WLTable, index.row(), index.column()),
                     text}},
                   "Edit");
}

// A list just opened, begun or closed starts at its first row, wherever the
// last one was being worked on: a short list shown at row 160 looks empty.
// On its page, what is typed next is its first word.
void WordListArea::ShowFromFirstRow() {
  WLTable->setCurrentCell(0, 1);
  WLTable->scrollToTop();
  WLTableClickCell(1, 1);
  if (PageShown()) WLTable->TakeKeyboard();
}

void WordListArea::WordListToGrid() {
  EdtWLTopic->setText(ToQString(WLTopic));
  EdtWLInfo->setText(ToQString(WLTopicInfo));
  if (WLWordList.empty()) return;
  const int entries = std::min<int>(WLWordCount, static_cast<int>(WLWordList.size()) - 1);
  const StringList words(WLWordList.begin(), WLWordList.begin() + entries + 1);
  ShowRows(RowsOf(words, WLClueList, RowsFor(static_cast<int>(WLWordList.size()) - 1)));
}

std::string WordListArea::CellBytes(int row, int col) const {
  try {
    return FromQString(Cell(row, col));
  } catch (const AppError& error) {
    throw AppError("Row " + std::to_string(row) + ", " + FromQString(Cell(0, col)) + ": " +
                   error.what());
  }
}

// Any row, not only the first: a list may be typed or pasted lower down.
bool WordListArea::GridHoldsWords() const {
  for (int row = 1; row < RowCount(); ++row)
    if (!Trim(CellBytes(row, 1)).empty()) return true;
  return false;
}

bool WordListArea::GridToWordList(bool warnLengths) {
  FinishEditing();
  if (WLWordList.empty() && !GridHoldsWords()) {
    WLModified = 0;
    return false;
  }
  GridEntries grid;
  for (int row = 1; row < RowCount(); ++row) {
    const QString wordCell = Cell(row, 1);
    if (wordCell.isEmpty()) continue;
    const std::string word = Trim(CellBytes(row, 1));
    if (warnLengths && word.size() > kMaxWordLength)
      Dialogs().ErrorBox(ToQString(word + "\nMaximum word length is 30 characters"));
    const std::string clue = Trim(CellBytes(row, 2));
    if (warnLengths && clue.size() > kMaxClueLength)
      Dialogs().ErrorBox(ToQString(std::to_string(clue.size()) + " Characters\n" + clue +
                                   "\nMaximum clue length is 120 characters"));
    grid.words.push_back(word);
    grid.clues.push_back(clue);
  }
  const std::string topic = FromQString(EdtWLTopic->text());
  const std::string info = FromQString(EdtWLInfo->text());
  if (grid.words != WLWordList || grid.clues != WLClueList || topic != WLTopic ||
      info != WLTopicInfo)
    WLChangesDeclined = false;
  if (grid.words.size() != WLWordList.size()) WLModified = 1;
  if (topic != WLTopic) WLModified = 2;
  if (info != WLTopicInfo) WLModified = 3;
  const bool holdsEntries = grid.words.size() >= 2;
  if (WLModified == 0 && holdsEntries) {
    for (std::size_t i = 1; i < grid.words.size(); ++i) {
      if (grid.words[i] != WLWordList[i] || grid.clues[i] != WLClueList.at(i)) {
        WLModified = 4;
        break;
      }
    }
  }
  // Also an unchanged list is shown again, closed up and trimmed: rows
  // left with gaps would no longer be the list's entries.
  if (holdsEntries) {
    WLWordList = std::move(grid.words);
    WLClueList = std::move(grid.clues);
    WLTopic = topic;
    WLTopicInfo = info;
    WLWordCount = static_cast<int>(WLWordList.size()) - 1;
    WordListToGrid();
  }
  return holdsEntries;
}

void WordListArea::DeleteWLBtnClick() {
  if (WLWordCount == 0) return;
  FinishEditing();
  // Row 0 is the title row: no entry has been chosen yet. A row without a
  // word holds no entry to delete.
  if (WLCellRow < 1 || WLCellRow >= RowCount() || Cell(WLCellRow, 1).isEmpty()) {
    Dialogs().Beep();
    return;
  }
  // The entry is named: the teacher sees which one goes, however the row
  // was reached.
  const std::string word = Trim(CellBytes(WLCellRow, 1));
  const std::string clue = Trim(CellBytes(WLCellRow, 2));
  if (!Dialogs().AskYesNo(ToQString("Delete selected word and clue from list?\n\n" + word +
                                    (clue.empty() ? "" : " - " + clue))))
    return;
  GridEntries kept;
  for (int row = 1; row < RowCount(); ++row) {
    if (row == WLCellRow || Cell(row, 1).isEmpty()) continue;
    kept.words.push_back(Trim(CellBytes(row, 1)));
    kept.clues.push_back(Trim(CellBytes(row, 2)));
  }
  WLWordCount = static_cast<int>(kept.words.size()) - 1;
  ShowRows(RowsOf(kept.words, kept.clues, RowsFor(WLWordCount)));
}

}  // namespace lexivane
