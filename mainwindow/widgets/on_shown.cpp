/*
 * Installs a filter object, a child of `context`, that runs a handler on each Show event of a
 * widget and always lets the event through. PickCurrentCellWhenShown builds on it to report a
 * grid's current cell.
 */
#include "mainwindow/widgets/on_shown.h"

#include <QEvent>
#include <QObject>
#include <QTableWidget>
#include <QWidget>

#include <utility>

namespace lexivane {
namespace {

class ShownWatcher : public QObject {
 public:
  ShownWatcher(QWidget* widget, QObject* context, std::function<void()> handler)
      : QObject(context), handler_(std::move(handler)) {
    widget->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) handler_();
    return false;
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

QObject* OnShown(QWidget* widget, QObject* context, std::function<void()> handler) {
  return new ShownWatcher(widget, context, std::move(handler));
}

QObject* PickCurrentCellWhenShown(QTableWidget* grid, QObject* context,
                                  std::function<void(int row, int col)> pick) {
  return OnShown(grid, context, [grid, pick = std::move(pick)] {
    // The grid counts rows from 0 and pick counts them from 1, so row 0 goes out as 1. With no
    // current cell, nothing is picked.
    if (const QModelIndex current = grid->currentIndex(); current.isValid())
      pick(current.row() + 1, current.column());
  });
}

}  // namespace lexivane
