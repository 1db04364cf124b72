#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace lexivane {

// A text button of a page's toolbar with its hint "short|long".
QToolButton* ToolButton(QWidget* parent, const QString& caption, const QString& hint);

}  // namespace lexivane
