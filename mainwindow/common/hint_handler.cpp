#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QStatusTipEvent>
#include <QWidget>

#include <algorithm>

#include "mainwindow/common/hint_handler.h"
#include "platform/start_state.h"

namespace lexivane {

bool HintsOn = true;

namespace {

const StartStateReset kResetHintsOn([] { HintsOn = true; });

int hintPauseMs = 500;

// The desktop's own style, with our delay before a pop-up hint.
class HintPauseStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return hintPauseMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

void UseHintPauseStyle() {
  if (dynamic_cast<HintPauseStyle*>(QApplication::style()) != nullptr) return;
  // Built by name, so the application can free its old style itself.
  QApplication::setStyle(new HintPauseStyle(QApplication::style()->name()));
}

class HintFilter : public QObject {
 public:
  HintFilter(QWidget& window, HintHandler handler)
      : QObject(&window), window_(window), handler_(std::move(handler)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTip) return !HintsOn;
    if (watched == &window_ && event->type() == QEvent::StatusTip) {
      // Taken here, so Qt's temporary message never covers the panes.
      handler_(static_cast<QStatusTipEvent*>(event)->tip());
      return true;
    }
    return false;
  }

 private:
  QWidget& window_;
  HintHandler handler_;
};

}  // namespace

void InstallHintHandler(QWidget& window, HintHandler handler) {
  UseHintPauseStyle();
  auto* filter = new HintFilter(window, std::move(handler));
  qApp->installEventFilter(filter);
}

void SetHintPause(int tenths) {
  // Settings files may hold any number; the pause stays within ten seconds.
  hintPauseMs = std::clamp(tenths, 0, 100) * 100;
  UseHintPauseStyle();
}

}  // namespace lexivane
