#include "mainwindow/widgets/grid_caret.h"

#include <QLineEdit>
#include <QTableWidget>

namespace lexivane {
namespace {

// The cell editor open in `grid`, or null. Closed editors are hidden before
// they are deleted, so only a shown one counts.
QLineEdit* OpenCellEditor(QTableWidget* grid) {
  for (QLineEdit* edit : grid->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    if (!edit->isHidden()) return edit;
  return nullptr;
}

}  // namespace

std::optional<int> GridEditorSelStart(QTableWidget* grid) {
  const QLineEdit* edit = OpenCellEditor(grid);
  if (edit == nullptr) return std::nullopt;
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void GridSetCaret(QTableWidget* grid, int col, int row, int pos) {
  if (OpenCellEditor(grid) == nullptr) return;
  if (grid->currentRow() != row || grid->currentColumn() != col) {
    grid->setCurrentCell(row, col);
    if (QTableWidgetItem* item = grid->item(row, col)) grid->editItem(item);
  }
  if (QLineEdit* edit = OpenCellEditor(grid)) {
    edit->deselect();
    edit->setCursorPosition(pos);
  }
}

}  // namespace lexivane
