#include "mainwindow/widgets/focus_exit.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace lexivane {
namespace {

bool Inside(const QWidget* area, const QWidget* widget) {
  return widget == area || area->isAncestorOf(widget);
}

bool IsMenu(QWidget* widget) {
  return qobject_cast<QMenuBar*>(widget) != nullptr || qobject_cast<QMenu*>(widget) != nullptr;
}

// Whether each area holds the focus is kept here rather than read from the
// widget that had it: a menu may stand between two moves, and the cell
// editor that had the focus may be gone when the menu closes, which then
// leaves the focus with no widget.
class FocusAreaWatcher : public QObject {
 public:
  FocusAreaWatcher(std::vector<FocusArea> areas, QObject* context) : QObject(context) {
    for (FocusArea& area : areas) {
      area.area->installEventFilter(this);
      const bool inside = Inside(area.area, QApplication::focusWidget());
      areas_.push_back({area.area, std::move(area), inside});
    }
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A minimised or closing window hides the areas too; that is no command.
    if (event->type() != QEvent::Hide || event->spontaneous()) return false;
    for (Watched& w : areas_) {
      if (!w.widget.isNull() && Inside(static_cast<QWidget*>(watched), w.widget) &&
          w.area.hidingLeaves && w.widget->window()->isVisible())
        Set(w, false);
    }
    return false;
  }

 private:
  struct Watched {
    QPointer<QWidget> widget;
    FocusArea area;
    bool inside;
  };

  void FocusChanged(QWidget* now) {
    if (now == nullptr || IsMenu(now)) return;
    for (Watched& w : areas_) {
      if (!w.widget.isNull() && now->window() == w.widget->window())
        Set(w, Inside(w.widget, now));
    }
  }

  static void Set(Watched& w, bool inside) {
    if (inside == w.inside) return;
    w.inside = inside;
    if (!inside)
      w.area.left();
    else if (w.area.entered)
      w.area.entered();
  }

  std::vector<Watched> areas_;
};

}  // namespace

QObject* WatchFocusAreas(std::vector<FocusArea> areas, QObject* context) {
  return new FocusAreaWatcher(std::move(areas), context);
}

void OnFocusLeaves(QWidget* area, QObject* context, std::function<void()> handler) {
  WatchFocusAreas({{area, {}, std::move(handler), false}}, context);
}

}  // namespace lexivane
