/*
 * OnFocusMoved filters QApplication::focusChanged so that moves into the menu bar or a menu are
 * swallowed. The move out of a menu is reported from the widget focused before it. OnFocusLeaves
 * builds on this to fire only when the focus leaves an area for another widget of the same window.
 */
#include "mainwindow/focus_exit.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace lexivane {
namespace {

bool Inside(const QWidget* area, const QWidget* widget) {
  return widget == area || area->isAncestorOf(widget);
}

bool IsMenu(QWidget* widget) {
  return qobject_cast<QMenuBar*>(widget) != nullptr || qobject_cast<QMenu*>(widget) != nullptr;
}

}  // namespace

QMetaObject::Connection OnFocusMoved(QObject* context,
                                     std::function<void(QWidget* old, QWidget* now)> handler) {
  // Shared so every copy of the lambda sees one slot; the QPointer turns null if that widget is
  // destroyed, so `old` may arrive null.
  auto beforeMenu = std::make_shared<QPointer<QWidget>>();
  return QObject::connect(
      qApp, &QApplication::focusChanged, context,
      [beforeMenu, handler = std::move(handler)](QWidget* old, QWidget* now) {
        if (IsMenu(now)) {
          // A move from one menu to another keeps the widget remembered before the first menu.
          if (!IsMenu(old)) *beforeMenu = old;
          return;
        }
        if (IsMenu(old)) old = beforeMenu->data();
        // For example, edit → menu → the same edit reports nothing.
        if (old != now) handler(old, now);
      });
}

void OnFocusLeaves(QWidget* area, QObject* context, std::function<void()> handler) {
  QPointer<QWidget> watched(area);
  OnFocusMoved(context, [watched, handler = std::move(handler)](QWidget* old, QWidget* now) {
    // A null end means the focus came from, or went to, no widget of this application.
    if (watched.isNull() || old == nullptr || now == nullptr) return;
    if (now->window() != watched->window()) return;
    if (Inside(watched, old) && !Inside(watched, now)) handler();
  });
}

}  // namespace lexivane
