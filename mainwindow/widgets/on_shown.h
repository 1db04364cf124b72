#pragma once

#include <functional>

class QObject;
class QWidget;

namespace lexivane {

// Runs `handler` each time `widget` is shown, as when the page that holds
// it comes back. Returns the watcher, a child of `context`; deleting it
// ends the watching.
QObject* OnShown(QWidget* widget, QObject* context, std::function<void()> handler);

}  // namespace lexivane
