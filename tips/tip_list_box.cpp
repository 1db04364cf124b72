/*
 * A list widget for tips. A delegate paints each entry at a fixed height, with the list's glyph
 * before the text and a width taken from a scroll extent set from outside. Drops are always
 * accepted as copies, and the OnDragOver and OnDragDrop callbacks decide whether a drop may land
 * and what it does. Selection changes and focus changes all call OnStateChange.
 */
#include "tips/tip_list_box.h"

#include <QDragMoveEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace lexivane {
namespace {

class TipEntryDelegate : public QStyledItemDelegate {
 public:
  explicit TipEntryDelegate(TipListBox* list) : QStyledItemDelegate(list), list_(list) {}

  // Every entry is as wide as the scroll extent, so that width sets the horizontal scrolling
  // range. The height is the fixed kEntryHeight, which matches setUniformItemSizes.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {list_->ScrollExtent(), TipListBox::kEntryHeight};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect box = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const bool enabled = option.state & QStyle::State_Enabled;
    const QPalette& palette = option.palette;
    painter->fillRect(box, selected ? palette.color(QPalette::Active, QPalette::Highlight) : palette.color(QPalette::Base));
    // Only the leftmost square of the glyph is drawn, with the glyph's height as its side; a 32×16
    // glyph shows its left 16×16 part.
    const QPixmap glyph = list_->Glyph().copy(0, 0, list_->Glyph().height(), list_->Glyph().height());
    QPixmap shown = glyph;
    // A disabled entry gets the style's greyed version of the glyph; a null glyph is passed on as
    // it is.
    if (!enabled && !glyph.isNull()) {
      QStyleOption style_option;
      style_option.palette = palette;
      shown = list_->style()->generatedIconPixmap(QIcon::Disabled, glyph, &style_option);
    }
    painter->drawPixmap(box.left() + 1, box.top(), shown);
    QColor text = palette.color(QPalette::Text);
    if (selected) text = palette.color(QPalette::Active, QPalette::HighlightedText);
    // The disabled colour overrides the selected one, which in turn overrides the normal text
    // colour.
    if (!enabled) text = palette.color(QPalette::Disabled, QPalette::Text);
    painter->setPen(text);
    painter->setFont(option.font);
    // The text starts one entry height plus 3 pixels in, past the square glyph. Its box is made
    // very wide so the text is never cut off or wrapped before the view's edge.
    const QRect text_box(box.left() + box.height() + 3, box.top() + 1, 1 << 20, box.height());
    painter->drawText(text_box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data().toString());
  }

 private:
  TipListBox* list_;
};

}  // namespace

TipListBox::TipListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new TipEntryDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  // A copy, so the view never removes the dragged entry itself.
  setDefaultDropAction(Qt::CopyAction);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // This signal covers mouse and keyboard selection alike; focus changes are reported from the
  // focus handlers.
  connect(this, &QListWidget::itemSelectionChanged, this, &TipListBox::StateChanged);
}

void TipListBox::SetGlyph(const QPixmap& glyph) {
  glyph_ = glyph;
  viewport()->update();
}

void TipListBox::SetScrollExtent(int width) {
  // An unchanged width skips the relayout; otherwise doItemsLayout asks the delegate again for its
  // size hints.
  if (width == scroll_extent_) return;
  scroll_extent_ = width;
  doItemsLayout();
}

int TipListBox::SelectedIndex() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  // With single selection, at most one item is selected.
  return selected.isEmpty() ? -1 : row(selected.first());
}

void TipListBox::SelectIndex(int index) {
  // Any index outside 0..count()-1, not only -1, clears both the selection and the current row.
  if (index < 0 || index >= count()) {
    clearSelection();
    setCurrentRow(-1);
    return;
  }
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

// Entering a drag goes through the same check as moving, so a refused source is turned away from
// the start.
void TipListBox::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void TipListBox::dragMoveEvent(QDragMoveEvent* event) {
  // When OnDragOver is not set, every drag is refused.
  if (OnDragOver && OnDragOver(event->source())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TipListBox::dropEvent(QDropEvent* event) {
  // The base handler is not called, so the view inserts and removes nothing itself; any reordering
  // is left to OnDragDrop, which receives the drop point.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  if (OnDragDrop) OnDragDrop(event->position().toPoint());
}

void TipListBox::focusInEvent(QFocusEvent* event) {
  // The base handler runs first, so the view's own focus handling is finished before OnStateChange
  // runs.
  QListWidget::focusInEvent(event);
  StateChanged();
}

void TipListBox::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  StateChanged();
}

void TipListBox::StateChanged() {
  if (OnStateChange) OnStateChange();
}

}  // namespace lexivane
