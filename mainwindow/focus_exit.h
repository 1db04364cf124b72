#pragma once

#include <QMetaObject>

#include <functional>

class QObject;
class QWidget;

namespace lexivane {

// Calls `handler(old, now)` whenever the keyboard focus moves, as the
// teacher sees it: the menu bar and its menus hold the focus only while a
// menu is used, so a move into them is no move, and the move out of them
// counts from the widget that had the focus before.
QMetaObject::Connection OnFocusMoved(QObject* context,
                                     std::function<void(QWidget* old, QWidget* now)> handler);

// Runs `handler` whenever the keyboard focus moves from `area` (or a widget
// inside it) to another widget of the same window outside it. Switching to
// another window, to a dialog or to a menu is not leaving: the focus comes
// back.
void OnFocusLeaves(QWidget* area, QObject* context, std::function<void()> handler);

}  // namespace lexivane
