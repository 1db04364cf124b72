/*
 * Puts a character at a cell editor's caret, and after the cell has changed, reopens the editor
 * with the caret just past the new character.
 */
#include "mainwindow/widgets/grid_insert.h"

#include <QTableWidget>

#include "mainwindow/widgets/grid_caret.h"

namespace lexivane {

QString TextWithInsert(QString text, std::optional<int> caret, const QString& c) {
  if (!caret || *caret < 0 || *caret >= text.size())
    text += c;
  else
    text.insert(*caret, c);
  return text;
}

void CaretAfterInsert(QTableWidget* grid, int row, int col, std::optional<int> caret) {
  // The editor is reopened only when one was open before and has since closed.
  if (caret && !GridEditorSelStart(grid)) {
    grid->setCurrentCell(row, col);
    if (QTableWidgetItem* item = grid->item(row, col)) grid->editItem(item);
  }
  // Example: caret 3 puts the caret at 4; with no caret it goes to 1.
  GridSetCaret(grid, col, row, caret.value_or(0) + 1);
}

}  // namespace lexivane
