#include "mainwindow/widgets/title_width.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace lexivane {

// The window manager draws the title in a font of its own beside the
// window's icon and buttons, and some draw all three buttons on a dialog
// too: the desktop's font in bold, with room for five boxes of the title
// bar's height (the icon, three buttons and the space around them), keeps
// it whole.
int TitleBarWidth(const QWidget& dialog) {
  QFont bold = dialog.font();
  bold.setBold(true);
  const int box = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
  return QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 5 * box;
}

}  // namespace lexivane
