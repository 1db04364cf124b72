#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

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

// The inner size the window opens at when no geometry of its own is kept.
QSize DesignSize();

// An inner area of `size`, shrunk where it must be, so that with `frame`
// around it it lies centred within `available`, title bar included.
QRect CentredArea(const QSize& size, const QMargins& frame, const QRect& available);

// The design size, centred on the screen the window is on, its frame (as
// far as it is known yet) on the screen too.
QRect DesignArea(const QWidget& window);

// Waits, a short while at most, until a shown window is on the screen: the
// window manager frames it first, so its frame is known from then on.
void WaitUntilFramed(const QWidget& window);

// The available area of every screen.
QList<QRect> AvailableScreenAreas();

// The window manager's frame around `window` as far as it is known yet.
QMargins FrameAround(const QWidget& window);

}  // namespace lexivane
