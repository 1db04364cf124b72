#include "mainwindow/widgets/menu_bar_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace lexivane {
namespace {

class IdleMenuBarKeys : public QObject {
 public:
  explicit IdleMenuBarKeys(QMenuBar* bar) : QObject(bar), bar_(bar) {
    bar->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    // With a menu title chosen (after a press of Alt) the teacher is in the
    // menus, and the letters are their access keys.
    if (bar_->activeAction() != nullptr || QApplication::activePopupWidget() != nullptr)
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
      return false;
    bar_->clearFocus();
    QCoreApplication::sendEvent(bar_->window(), event);
    return true;
  }

 private:
  QMenuBar* bar_;
};

}  // namespace

void KeepKeysFromIdleMenuBar(QMenuBar* bar) { new IdleMenuBarKeys(bar); }

}  // namespace lexivane
