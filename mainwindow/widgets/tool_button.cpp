/*
 * Makes text-only toolbar buttons that carry a hint, and lays out a bar's controls in a flow
 * layout whose buttons show raised only under the pointer.
 */
#include "mainwindow/widgets/tool_button.h"

#include <QToolButton>

#include "mainwindow/widgets/flow_layout.h"
#include "mainwindow/common/hints.h"

namespace lexivane {

QToolButton* ToolButton(QWidget* parent, const QString& caption, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  SetHint(button, hint);
  return button;
}

void LayOutToolBar(QWidget* bar) {
  auto* flow = new FlowLayout(bar);
  flow->setContentsMargins(2, 2, 2, 2);
  // Only the bar's direct children are laid out, so controls nested inside them stay in their own
  // layouts.
  for (QWidget* control : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* button = qobject_cast<QToolButton*>(control)) button->setAutoRaise(true);
    flow->addWidget(control);
  }
}

}  // namespace lexivane
