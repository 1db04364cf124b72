#pragma once

class QWidget;

namespace lexivane {

// The width a dialog needs for its whole title in the window manager's
// title bar.
int TitleBarWidth(const QWidget& dialog);

}  // namespace lexivane
