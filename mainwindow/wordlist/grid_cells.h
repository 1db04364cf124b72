#pragma once

#include <QString>

#include <vector>

class QTableWidget;
class QUndoStack;

namespace lexivane {

// The text of a cell; "" for a cell that holds no item yet.
QString GridText(const QTableWidget* grid, int row, int col);
void SetGridText(QTableWidget* grid, int row, int col, const QString& text);

struct CellChange {
  int row;
  int col;
  QString before;
  QString after;
};

// Makes `changes` as one step of `stack`, so that one undo takes them all
// back. Changes that alter nothing are left out; no step is made for none.
void SetCellsUndoable(QTableWidget* grid, QUndoStack& stack, std::vector<CellChange> changes,
                      const QString& name);

}  // namespace lexivane
