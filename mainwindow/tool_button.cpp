/*
 * Builds a text-only QToolButton under the given parent with its caption and hands the hint string
 * to SetHint unchanged.
 */
#include "mainwindow/tool_button.h"

#include <QToolButton>

#include "mainwindow/hints.h"

namespace lexivane {

QToolButton* ToolButton(QWidget* parent, const QString& caption, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  SetHint(button, hint);
  return button;
}

}  // namespace lexivane
