#pragma once

#include <QString>

class QAction;
class QWidget;

namespace lexivane {

// A hint "short|long": the short part is the pop-up, the long part goes to
// the status bar. A hint without "|" is both.
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

void SetHint(QWidget* control, const QString& hint);
void SetHint(QAction* action, const QString& hint);

}  // namespace lexivane
