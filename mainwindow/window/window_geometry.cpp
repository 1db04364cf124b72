#include "mainwindow/window/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace lexivane {
namespace {

constexpr QSize kDesignSize(795, 602);

// In 64 bits: an edited settings file may put the window near the int limits.
bool Within(const RememberedGeometry& box, const QRect& screen) {
  return box.left >= screen.left() && box.top >= screen.top() &&
         box.left + box.width <= screen.left() + static_cast<long long>(screen.width()) &&
         box.top + box.height <= screen.top() + static_cast<long long>(screen.height());
}

}  // namespace

std::optional<QRect> AreaOnAScreen(const RememberedGeometry& remembered, const QMargins& frame,
                                   const QList<QRect>& screens) {
  if (remembered.width <= 0 || remembered.height <= 0) return std::nullopt;
  const RememberedGeometry framed{remembered.left - frame.left(), remembered.top - frame.top(),
                                  remembered.width + frame.left() + frame.right(),
                                  remembered.height + frame.top() + frame.bottom()};
  for (const QRect& screen : screens)
    if (Within(framed, screen))
      return QRect(static_cast<int>(remembered.left), static_cast<int>(remembered.top),
                   static_cast<int>(remembered.width), static_cast<int>(remembered.height));
  return std::nullopt;
}

QRect DesignArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
  return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kDesignSize, available);
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas.append(screen->availableGeometry());
  return areas;
}

QMargins FrameAround(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

}  // namespace lexivane
