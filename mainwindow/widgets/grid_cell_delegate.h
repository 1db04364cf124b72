#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class QLineEdit;

namespace lexivane {

// The in-place cell editor of the program's grids: one line of text that
// Windows-1252 can hold; typing stops at the column's length. The current cell is
// drawn bold.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  // The longest text a column takes; 0 for no limit.
  using MaxLength = std::function<int(int column)>;
  // Stores an edited text instead of the plain model write (e.g. as an
  // undoable step).
  using Commit = std::function<void(const QModelIndex& index, const QString& text)>;
  // Told why a typed or pasted text was refused.
  using Refused = std::function<void(const QString& message)>;
  // Told of a click into the open editor, which the grid itself never sees.
  using Clicked = std::function<void(const QModelIndex& index)>;

  GridCellDelegate(MaxLength maxLength, QObject* parent);

  void SetCommit(Commit commit) { commit_ = std::move(commit); }
  void SetRefused(Refused refused) { refused_ = std::move(refused); }
  void SetClicked(Clicked clicked) { clicked_ = std::move(clicked); }

  // The editor open now, or null.
  QWidget* OpenEditor() const { return editor_; }
  // Hands the text of the open editor to the grid; the editor stays open.
  void CommitOpenEditor();

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  // Any cell may become the current one, drawn bold: its size is that of
  // the bold form, so a row fitted to its texts shows them whole then too.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
  // The grid makes the delegate watch its editors' events.
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  MaxLength max_length_;
  Commit commit_;
  Refused refused_;
  Clicked clicked_;
  mutable QPointer<QWidget> editor_;
  mutable QPersistentModelIndex editor_index_;
};

// Makes `edit` refuse what a cell cannot hold, telling `refused` why, and
// typing beyond `maxLength` characters (0: no limit).
void RefuseWhatCellsCannotHold(QLineEdit* edit, GridCellDelegate::Refused refused,
                               int maxLength = 0);

// Makes `edit` refuse a line break only: a path may hold any character.
void RefuseLineBreaks(QLineEdit* edit, GridCellDelegate::Refused refused);

// Why `text` cannot go into a cell ("" when it can): a line break, or a
// character that Windows-1252 cannot hold.
QString CellTextRefusal(const QString& text);
// Why `text` cannot stay on one line ("" when it can).
QString LineBreakRefusal(const QString& text);

}  // namespace lexivane
