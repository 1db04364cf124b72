/*
 * Reads and writes QTableWidget cell text, treating a missing item as an empty cell. It also
 * bundles several cell edits into one QUndoCommand, so one undo reverts them all.
 */
#include "mainwindow/wordlist/grid_cells.h"

#include <QTableWidget>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

namespace lexivane {
namespace {

// Owns its change list and refers to the grid by pointer; redo applies the after texts and undo
// applies the before texts.
class CellEdits : public QUndoCommand {
 public:
  CellEdits(QTableWidget* grid, std::vector<CellChange> changes, const QString& name)
      : QUndoCommand(name), grid_(grid), changes_(std::move(changes)) {}

  void redo() override {
    for (const CellChange& change : changes_) Set(change.row, change.col, change.after);
  }
  // Undo walks the changes in reverse, so if a cell appears twice, its earliest before text is
  // written last and wins.
  void undo() override {
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
      Set(it->row, it->col, it->before);
  }

 private:
  // The grid may have shrunk since the edit; a cell that is gone stays gone.
  void Set(int row, int col, const QString& text) {
    if (row < grid_->rowCount() && col < grid_->columnCount()) SetGridText(grid_, row, col, text);
  }

  QTableWidget* grid_;
  std::vector<CellChange> changes_;
};

}  // namespace

QString GridText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item == nullptr ? QString() : item->text();
}

// Writing "" into a cell with no item creates no item; GridText already reads such a cell as "".
void SetGridText(QTableWidget* grid, int row, int col, const QString& text) {
  if (QTableWidgetItem* item = grid->item(row, col)) {
    item->setText(text);
    return;
  }
  if (text.isEmpty()) return;
  grid->setItem(row, col, new QTableWidgetItem(text));
}

void SetCellsUndoable(QTableWidget* grid, QUndoStack& stack, std::vector<CellChange> changes,
                      const QString& name) {
  // Changes that alter nothing are removed before the empty check, so an edit made only of such
  // changes pushes nothing.
  std::erase_if(changes, [](const CellChange& c) { return c.before == c.after; });
  if (changes.empty()) return;
  stack.push(new CellEdits(grid, std::move(changes), name));
}

}  // namespace lexivane
