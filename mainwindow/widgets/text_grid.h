#pragma once

#include <QBasicTimer>
#include <QTableWidget>

class QKeyEvent;

namespace lexivane {

// Whether `event` is Ctrl+Tab or Ctrl+Shift+Tab, which leave a grid.
bool LeavesGrid(const QKeyEvent* event);

// A table of texts edited in place, as the program's grids are. What is
// typed goes into the current cell, however fast it follows a click: no
// typed letter moves to another row. Tab moves between the cells;
// Ctrl+Tab and Ctrl+Shift+Tab leave the table, as in every Qt widget that
// uses Tab itself.
class TextGrid : public QTableWidget {
 public:
  TextGrid(int rows, int columns, QWidget* parent);

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Letters go into the cell, never to a search for a row.
  void keyboardSearch(const QString&) override {}
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void Leave(bool forward);

  // A click on the current cell edits it once no second click made it a
  // double click.
  QBasicTimer click_edit_;
};

}  // namespace lexivane
