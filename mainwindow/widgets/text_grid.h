#pragma once

#include <QBasicTimer>
#include <QTableWidget>

class QFocusEvent;
class QKeyEvent;
class QShowEvent;

namespace lexivane {

// Whether `event` is Ctrl+Tab or Ctrl+Shift+Tab, which leave a grid.
bool LeavesGrid(const QKeyEvent* event);

// A table of texts edited in place, as the program's grids are. What is
// typed goes into the current cell, however fast it follows a click: no
// typed letter moves to another row. Tab moves between the cells;
// Ctrl+Tab and Ctrl+Shift+Tab leave the table, as in every Qt widget that
// uses Tab itself. Pages are shown only by commands: a grid shown takes the
// keyboard, and whenever the keyboard comes to it, its current cell is one
// that takes text, so keys typed at once land there.
class TextGrid : public QTableWidget {
 public:
  TextGrid(int rows, int columns, QWidget* parent);

  // Gives the grid the keyboard focus with a current cell that takes text;
  // a cell being edited keeps it.
  void TakeKeyboard();

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Letters go into the cell, never to a search for a row.
  void keyboardSearch(const QString&) override {}
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void timerEvent(QTimerEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Leave(bool forward);
  // The current cell, or else the first cell of its row (row 1 when none is
  // current) that takes text, becomes current.
  void MakeCurrentCellEditable();

  // A click on the current cell edits it once no second click made it a
  // double click.
  QBasicTimer click_edit_;
};

}  // namespace lexivane
