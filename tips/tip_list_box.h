#pragma once

#include <QListWidget>
#include <QPixmap>

#include <functional>

namespace lexivane {

// A list of tips: fixed 16-pixel entries drawn with a glyph before the text,
// a horizontal scroll extent set from outside, and reordering by dragging
// within the list.
class TipListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TipListBox(QWidget* parent = nullptr);

  static constexpr int kEntryHeight = 16;

  void SetGlyph(const QPixmap& glyph);
  const QPixmap& Glyph() const { return glyph_; }

  void SetScrollExtent(int width);
  int ScrollExtent() const { return scroll_extent_; }

  // The index of the selected entry, -1 when none is selected.
  int SelectedIndex() const;
  // Selects the entry (none for -1).
  void SelectIndex(int index);

  // Asked whether a drag from `source` may drop here; told where it dropped.
  std::function<bool(QObject* source)> OnDragOver;
  std::function<void(QPoint point)> OnDragDrop;
  // Click, focus gained and focus lost.
  std::function<void()> OnStateChange;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void StateChanged();

  QPixmap glyph_;
  int scroll_extent_ = 0;
};

}  // namespace lexivane
