#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QStackedWidget>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace lexivane::test {

// A part of the window (a page, pane, menu or menu entry) found by its
// object name; a missing part fails the test instead of crashing it.
template <class Part>
Part* WindowPart(const QObject& window, const char* name) {
  Part* part = window.findChild<Part*>(QString::fromLatin1(name));
  if (part == nullptr)
    throw std::runtime_error(std::string("the window has no part named ") + name);
  return part;
}

inline QAction* MenuEntry(const QObject& window, const char* name) {
  return WindowPart<QAction>(window, name);
}
inline QMenu* Menu(const QObject& window, const char* name) {
  return WindowPart<QMenu>(window, name);
}
inline QWidget* Page(const QObject& window, const char* name) {
  return WindowPart<QWidget>(window, name);
}
inline QStackedWidget* Pages(const QObject& window, const char* name) {
  return WindowPart<QStackedWidget>(window, name);
}
inline QLabel* Pane(const QObject& window, const char* name) {
  return WindowPart<QLabel>(window, name);
}

}  // namespace lexivane::test
