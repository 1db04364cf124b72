/*
 * Wraps the items into rows from left to right. setGeometry places them through Arrange, and
 * heightForWidth runs the same Arrange without placing anything, so the height asked for matches
 * the rows that are drawn. sizeHint asks for one row holding everything, while minimumSize asks
 * only for the largest single item, so the layout may shrink until each row holds one item. Hidden
 * items take no room in any of these.
 */
#include "mainwindow/widgets/flow_layout.h"

#include <algorithm>

namespace lexivane {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(spacing);
}

// The layout owns its items: each one taken here is deleted.
FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
  QSize size;
  for (const QLayoutItem* item : items_) {
    if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
  }
  const QMargins margins = contentsMargins();
  return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// One row holding everything.
QSize FlowLayout::sizeHint() const {
  int width = 0;
  int height = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
    height = std::max(height, item->sizeHint().height());
  }
  const QMargins margins = contentsMargins();
  return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

// Example: area width 100, spacing 2, items 40, 40 and 30 wide. The third would make
// 40+2+40+2+30=114, which is over 100, so the first row holds two items and the third starts a
// second row.
int FlowLayout::Arrange(const QRect& rect, bool place) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  int y = area.y();
  QList<QLayoutItem*> row;
  int row_width = 0;
  int row_height = 0;
  // Each row's controls are centred on the row's height.
  const auto end_row = [&] {
    int x = area.x();
    for (QLayoutItem* item : row) {
      const QSize hint = item->sizeHint();
      // Example: row height 20 and item height 14 put the item 3 pixels below the row's top.
      if (place) item->setGeometry(QRect(QPoint(x, y + (row_height - hint.height()) / 2), hint));
      x += hint.width() + spacing();
    }
    if (!row.isEmpty()) y += row_height + spacing();
    row.clear();
    row_width = 0;
    row_height = 0;
  };
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;  // a hidden control takes no room
    const QSize hint = item->sizeHint();
    // An item wider than the area still goes alone on a row of its own, since a row is only ended
    // when it already holds something.
    if (!row.isEmpty() && row_width + spacing() + hint.width() > area.width()) end_row();
    row_width += (row.isEmpty() ? 0 : spacing()) + hint.width();
    row_height = std::max(row_height, hint.height());
    row.append(item);
  }
  end_row();
  // The spacing added after the last row is taken back; with no shown items the height is the
  // margins alone.
  const int used = y > area.y() ? y - spacing() - area.y() : 0;
  const QMargins margins = contentsMargins();
  return used + margins.top() + margins.bottom();
}

}  // namespace lexivane
