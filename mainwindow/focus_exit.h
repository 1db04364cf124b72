#pragma once

#include <functional>

class QObject;
class QWidget;

namespace lexivane {

// Runs `handler` whenever the keyboard focus moves from `area` (or a widget
// inside it) to another widget of the same window outside it. Switching to
// another window or to a dialog is not leaving: the focus comes back.
void OnFocusLeaves(QWidget* area, QObject* context, std::function<void()> handler);

}  // namespace lexivane
