/*
 * Splits a "short|long" hint and gives a widget or an action the short part as its pop-up tip and
 * the long part as its status tip.
 */
#include "mainwindow/common/hints.h"

#include <QAction>
#include <QWidget>

namespace lexivane {

QString ShortHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint) {
  // Only the first bar splits: "a|b|c" gives the long part "b|c".
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget* control, const QString& hint) {
  control->setToolTip(ShortHint(hint));
  control->setStatusTip(LongHint(hint));
}

void SetHint(QAction* action, const QString& hint) {
  action->setToolTip(ShortHint(hint));
  action->setStatusTip(LongHint(hint));
}

}  // namespace lexivane
