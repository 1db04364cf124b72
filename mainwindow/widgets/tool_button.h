#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace lexivane {

// A text button of a page's toolbar with its hint "short|long".
QToolButton* ToolButton(QWidget* parent, const QString& caption, const QString& hint);

// Lays a page's tool bar out: the controls made on `bar`, in the order they
// were made, wrapping onto further rows on a narrow window; its buttons are
// flat until pointed at.
void LayOutToolBar(QWidget* bar);

}  // namespace lexivane
