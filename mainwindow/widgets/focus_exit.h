#pragma once

#include <functional>
#include <vector>

class QObject;
class QWidget;

namespace lexivane {

// An area of the window (a widget and those inside it) and what happens
// when the keyboard focus comes into it or goes out of it.
struct FocusArea {
  QWidget* area = nullptr;
  std::function<void()> entered;  // may be empty
  std::function<void()> left;
  // True: a command that hides the area while it holds the focus leaves it.
  bool hidingLeaves = false;
};

// Follows the focus in and out of `areas`, each inside the next, and tells
// the inner one first, as the teacher sees it. Only moves between widgets
// of the same window count: the focus going to a dialog, to another
// program, or to the menu bar and its menus comes back, so it is no
// leaving. Returns the watcher, a child of `context`; deleting it ends the
// watching.
QObject* WatchFocusAreas(std::vector<FocusArea> areas, QObject* context);

// Runs `handler` whenever the keyboard focus leaves `area`, as above.
void OnFocusLeaves(QWidget* area, QObject* context, std::function<void()> handler);

}  // namespace lexivane
