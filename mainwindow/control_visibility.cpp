/*
 * A widget on a QToolBar is shown or hidden through its QAction; any other widget is set directly.
 */
#include "mainwindow/control_visibility.h"

#include <QAction>
#include <QToolBar>

namespace lexivane {

void SetControlVisible(QWidget* control, bool visible) {
  if (auto* bar = qobject_cast<QToolBar*>(control->parentWidget())) {
    for (QAction* action : bar->actions()) {
      if (bar->widgetForAction(action) == control) {
        action->setVisible(visible);
        return;
      }
    }
  }
  // Also reached for a toolbar child that no action owns.
  control->setVisible(visible);
}

}  // namespace lexivane
