#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

namespace lexivane {

// The window's remembered geometry is its inner area, the window manager's
// frame left out, in screen pixels. Only that can be set before the window
// manager has framed the window, so what is stored comes back unchanged.
struct RememberedGeometry {
  long long left = 0;
  long long top = 0;
  long long width = 0;
  long long height = 0;
};

// The remembered area when it, with `frame` around it, lies wholly within
// one of `screens`; nothing when it is empty or lies elsewhere.
std::optional<QRect> AreaOnAScreen(const RememberedGeometry& remembered, const QMargins& frame,
                                   const QList<QRect>& screens);

// The window's design size, centred on the screen it is on.
QRect DesignArea(const QWidget& window);

// The available area of every screen.
QList<QRect> AvailableScreenAreas();

// The window manager's frame around `window` as far as it is known yet.
QMargins FrameAround(const QWidget& window);

}  // namespace lexivane
