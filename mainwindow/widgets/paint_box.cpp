#include "mainwindow/widgets/paint_box.h"

#include <QPainter>

namespace lexivane {

// Paints the plain widget first, then hands a painter to the handler when one is set.
void PaintBox::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!paint_) return;
  QPainter painter(this);
  paint_(painter);
}

}  // namespace lexivane
