#include "mainwindow/widgets/text_grid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimerEvent>

namespace lexivane {

bool LeavesGrid(const QKeyEvent* event) {
  return (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
         (event->modifiers() & Qt::ControlModifier);
}

TextGrid::TextGrid(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent) {}

// Qt waits out the double-click time before it edits a clicked current
// cell, and sends the keys typed meanwhile to its search for a row, which
// moves the editing to another row. The wait is kept here, where the first
// typed key ends it and goes into the cell.
bool TextGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (trigger == SelectedClicked && state() != EditingState) {
    if (!(editTriggers() & SelectedClicked) || !(index.flags() & Qt::ItemIsEditable))
      return false;
    click_edit_.start(QApplication::doubleClickInterval(), this);
    return true;
  }
  const bool edited = QTableWidget::edit(index, trigger, event);
  if (edited) click_edit_.stop();
  return edited;
}

void TextGrid::timerEvent(QTimerEvent* event) {
  if (event->timerId() != click_edit_.timerId()) {
    QTableWidget::timerEvent(event);
    return;
  }
  click_edit_.stop();
  edit(currentIndex(), AllEditTriggers, nullptr);
}

void TextGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  click_edit_.stop();
  QTableWidget::currentChanged(current, previous);
}

void TextGrid::keyPressEvent(QKeyEvent* event) {
  if (LeavesGrid(event)) {
    Leave(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
    return;
  }
  const bool typed = !event->text().isEmpty() &&
                     !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                             Qt::MetaModifier));
  if (typed) click_edit_.stop();
  QTableWidget::keyPressEvent(event);
}

void TextGrid::TakeKeyboard() {
  MakeCurrentCellEditable();
  // Focusing the grid itself would close the cell editor.
  if (!isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
}

void TextGrid::MakeCurrentCellEditable() {
  const QModelIndex current = currentIndex();
  if (current.isValid() && (current.flags() & Qt::ItemIsEditable)) return;
  const int row = current.isValid() ? current.row() : 0;
  for (int col = 0; col < columnCount(); ++col) {
    if (model()->index(row, col).flags() & Qt::ItemIsEditable) {
      setCurrentCell(row, col);
      return;
    }
  }
}

// Qt makes the first cell current when the keyboard first comes, a fixed
// one in the program's grids, where the letters typed are lost. A click
// picks its own cell, and the focus coming back from a menu, a dialog or
// another window finds the cell it left.
void TextGrid::focusInEvent(QFocusEvent* event) {
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      MakeCurrentCellEditable();
      break;
    default:
      break;
  }
  QTableWidget::focusInEvent(event);
}

// A window coming back from the task bar shows its pages again; it gives
// the focus back itself.
void TextGrid::showEvent(QShowEvent* event) {
  QTableWidget::showEvent(event);
  if (!event->spontaneous()) TakeKeyboard();
}

void TextGrid::Leave(bool forward) {
  click_edit_.stop();
  // The open editor closes first, keeping its text; the focus then moves
  // on from the grid, not from the editor, which sits beside it in the
  // focus chain.
  if (QWidget* focus = QApplication::focusWidget(); focus != this && isAncestorOf(focus))
    setFocus(Qt::OtherFocusReason);
  QWidget::focusNextPrevChild(forward);
}

}  // namespace lexivane
