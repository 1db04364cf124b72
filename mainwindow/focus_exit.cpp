#include "mainwindow/focus_exit.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace lexivane {
namespace {

bool Inside(const QWidget* area, const QWidget* widget) {
  return widget == area || area->isAncestorOf(widget);
}

}  // namespace

void OnFocusLeaves(QWidget* area, QObject* context, std::function<void()> handler) {
  QPointer<QWidget> watched(area);
  QObject::connect(qApp, &QApplication::focusChanged, context,
                   [watched, handler = std::move(handler)](QWidget* old, QWidget* now) {
                     if (watched.isNull() || old == nullptr || now == nullptr) return;
                     if (now->window() != watched->window()) return;
                     if (Inside(watched, old) && !Inside(watched, now)) handler();
                   });
}

}  // namespace lexivane
