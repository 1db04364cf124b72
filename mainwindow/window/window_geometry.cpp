/*
 * Decides where the main window opens. A remembered inner area is used only if, with the current
 * frame around it, it fits wholly on one screen. Otherwise the design size is centred on the
 * window's screen, shrunk to fit. WaitUntilFramed runs before these are used, so FrameAround
 * measures the frame the window manager has put on.
 */
#include "mainwindow/window/window_geometry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace lexivane {
namespace {

// Inner size used when no geometry is kept or the kept one does not fit.
constexpr QSize kDesignSize(795, 580);
// A window manager that has not framed a shown window by then is not coming.
constexpr int kFrameWaitMs = 2000;

// In 64 bits: an edited settings file may put the window near the int limits.
bool Within(const RememberedGeometry& box, const QRect& screen) {
  // Every edge is compared, so a box touching the screen edge fits but one pixel beyond does not.
  return box.left >= screen.left() && box.top >= screen.top() &&
         box.left + box.width <= screen.left() + static_cast<long long>(screen.width()) &&
         box.top + box.height <= screen.top() + static_cast<long long>(screen.height());
}

}  // namespace

std::optional<QRect> AreaOnAScreen(const RememberedGeometry& remembered, const QMargins& frame,
                                   const QList<QRect>& screens) {
  // A zero or negative size means nothing usable was kept.
  if (remembered.width <= 0 || remembered.height <= 0) return std::nullopt;
  // Example: remembered {100, 50, 800, 600} with frame (8, 31, 8, 8) gives framed {92, 19, 816,
  // 639}. That fits a 1920×1080 screen at 0,0, since 92+816 ≤ 1920 and 19+639 ≤ 1080.
  const RememberedGeometry framed{remembered.left - frame.left(), remembered.top - frame.top(),
                                  remembered.width + frame.left() + frame.right(),
                                  remembered.height + frame.top() + frame.bottom()};
  // The first screen that holds the framed box is enough. The result is the unframed area, as
  // setGeometry takes it.
  for (const QRect& screen : screens)
    if (Within(framed, screen))
      return QRect(static_cast<int>(remembered.left), static_cast<int>(remembered.top),
                   static_cast<int>(remembered.width), static_cast<int>(remembered.height));
  return std::nullopt;
}

QSize DesignSize() { return kDesignSize; }

QRect CentredArea(const QSize& size, const QMargins& frame, const QRect& available) {
  // With no screen known, the size is placed at the origin without shrinking.
  if (available.isEmpty()) return QRect(QPoint(0, 0), size);
  // Room left for the inner area once the frame is taken off, at least 1×1 so a frame wider than
  // the screen still leaves a positive bound.
  const QSize room = available.size().shrunkBy(frame).expandedTo(QSize(1, 1));
  // Example: 795×580 on 1366×728 with frame (1, 30, 1, 1) stays 795×580, framed 797×611. Centred,
  // that is (284, 58); without the frame it becomes inner (285, 88, 795×580).
  const QSize framed = size.boundedTo(room).grownBy(frame);
  return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, framed, available)
      .marginsRemoved(frame);
}

QRect DesignArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
  return CentredArea(kDesignSize, FrameAround(window), available);
}

void WaitUntilFramed(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  // A hidden window, or one without a native window yet, returns at once.
  if (!window.isVisible() || handle == nullptr) return;
  const QDeadlineTimer deadline(kFrameWaitMs);
  // Events other than user input are handled for up to 20 ms at a time, until the window is
  // exposed or 2000 ms have passed.
  while (!handle->isExposed() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas.append(screen->availableGeometry());
  return areas;
}

QMargins FrameAround(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  // Each margin is the gap between the inner and outer edges on that side.
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

}  // namespace lexivane
