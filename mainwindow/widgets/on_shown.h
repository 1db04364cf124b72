#pragma once

#include <functional>

class QObject;
class QTableWidget;
class QWidget;

namespace lexivane {

// Runs `handler` each time `widget` is shown, as when the page that holds
// it comes back. Returns the watcher, a child of `context`; deleting it
// ends the watching.
QObject* OnShown(QWidget* widget, QObject* context, std::function<void()> handler);

// Leaving a page forgets the cell picked in its grid, but the grid still
// shows its current cell: each time the grid is shown again, `pick` gets
// that cell (row from 1, column), so the commands that act on the picked
// cell act on the one the teacher sees. Returns the watcher, as OnShown.
QObject* PickCurrentCellWhenShown(QTableWidget* grid, QObject* context,
                                  std::function<void(int row, int col)> pick);

}  // namespace lexivane
