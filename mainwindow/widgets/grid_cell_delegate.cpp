/*
 * Gives each cell a QLineEdit with a CellValidator that checks every change against a refusal
 * function and the column's length. A refused change raises inputRejected, and its handler passes
 * the validator's reason on to the refused callback. setEditorData first tells the validator the
 * cell's current length, so a text longer than the limit is kept whole. The delegate remembers the
 * open editor and its cell, for CommitOpenEditor and for reporting clicks into the editor.
 */
#include "mainwindow/widgets/grid_cell_delegate.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>
#include <utility>

#include "mainwindow/widgets/text_grid.h"
#include "platform/cp1252.h"

namespace lexivane {
namespace {

// Refuses what a cell cannot hold and remembers why, for the message. A
// length limit stops typing only: a longer text already in the cell stays
// whole and may shrink, never grow.
class CellValidator : public QValidator {
 public:
  using Refusal = QString (*)(const QString& text);
  CellValidator(Refusal refusal, int maxLength, QObject* parent)
      : QValidator(parent), refusal_(refusal), max_length_(maxLength) {}
  // Example: limit 5 and a cell holding 8 characters, so allowed_ is 8. Deleting down to 6 passes
  // and lowers allowed_ to 6, after which typing back up to 7 is refused. A length refusal leaves
  // reason_ empty, so it sends no message.
  State validate(QString& input, int&) const override {
    reason_ = refusal_(input);
    if (!reason_.isEmpty()) return Invalid;
    if (max_length_ > 0 && input.size() > std::max<qsizetype>(max_length_, allowed_))
      return Invalid;
    allowed_ = input.size();
    return Acceptable;
  }
  // Emptying the reason makes each message go out only once.
  QString TakeReason() const { return std::exchange(reason_, QString()); }
  // The text about to be set from the cell is allowed whatever its length.
  void Allow(const QString& text) const { allowed_ = text.size(); }

 private:
  Refusal refusal_;
  int max_length_;
  mutable QString reason_;
  mutable qsizetype allowed_ = 0;
};

}  // namespace

QString LineBreakRefusal(const QString& text) {
  if (text.contains(u'\n') || text.contains(u'\r'))
    return "A line break cannot be stored here: the text stays on one line.";
  return {};
}

QString CellTextRefusal(const QString& text) {
  if (QString lineBreak = LineBreakRefusal(text); !lineBreak.isEmpty()) return lineBreak;
  std::string bytes;
  const auto bad = TryUtf16ToCp1252(text.toStdU16String(), bytes);
  if (!bad) return {};
  const qsizetype at = static_cast<qsizetype>(*bad);
  // The refused character is quoted whole: when it starts a surrogate pair, both units are taken.
  const int width = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
  return "The character \"" + text.mid(at, width) +
         "\" cannot be stored: word lists, instructions and settings hold only Windows-1252 "
         "characters.";
}

namespace {

void Refuse(QLineEdit* edit, CellValidator::Refusal refusal, GridCellDelegate::Refused refused,
            int maxLength) {
  auto* validator = new CellValidator(refusal, maxLength, edit);
  edit->setValidator(validator);
  // The connection and the validator both belong to the editor, so they end with it.
  QObject::connect(edit, &QLineEdit::inputRejected, edit, [validator, refused] {
    const QString reason = validator->TakeReason();
    if (!reason.isEmpty() && refused) refused(reason);
  });
}

}  // namespace

void RefuseWhatCellsCannotHold(QLineEdit* edit, GridCellDelegate::Refused refused,
                               int maxLength) {
  Refuse(edit, CellTextRefusal, std::move(refused), maxLength);
}

void RefuseLineBreaks(QLineEdit* edit, GridCellDelegate::Refused refused) {
  Refuse(edit, LineBreakRefusal, std::move(refused), 0);
}

GridCellDelegate::GridCellDelegate(MaxLength maxLength, QObject* parent)
    : QStyledItemDelegate(parent), max_length_(std::move(maxLength)) {}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
  auto* edit = new QLineEdit(parent);
  edit->setFrame(false);
  // With no MaxLength function, no column is limited.
  const int limit = max_length_ ? max_length_(index.column()) : 0;
  RefuseWhatCellsCannotHold(
      edit,
      [this](const QString& message) {
        if (refused_) refused_(message);
      },
      limit);
  editor_ = edit;
  editor_index_ = index;
  return edit;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* edit = static_cast<QLineEdit*>(editor);
  // Raises allowed_ to the cell's current length, so a text already too long can be shortened but
  // not lengthened. An editor whose validator is not a CellValidator is skipped.
  if (const auto* validator = dynamic_cast<const CellValidator*>(edit->validator()))
    validator->Allow(index.data(Qt::EditRole).toString());
  QStyledItemDelegate::setEditorData(editor, index);
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
  const QString text = static_cast<QLineEdit*>(editor)->text();
  // A Commit handler replaces the model write entirely.
  if (commit_)
    commit_(index, text);
  else
    model->setData(index, text, Qt::EditRole);
}

void GridCellDelegate::CommitOpenEditor() {
  // Only a shown editor counts, since a closed one is hidden before it is deleted.
  if (editor_ != nullptr && !editor_->isHidden()) emit commitData(editor_);
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event) {
  // Not the Tab to the next cell: the grid itself leaves with it.
  if (event->type() == QEvent::KeyPress && LeavesGrid(static_cast<QKeyEvent*>(event)))
    return false;
  // A click into the editor is reported but not eaten: the base filter still gets it.
  if (event->type() == QEvent::MouseButtonPress && object == editor_ && clicked_ &&
      editor_index_.isValid())
    clicked_(editor_index_);
  return QStyledItemDelegate::eventFilter(object, event);
}

QSize GridCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  QStyleOptionViewItem current = option;
  // Every cell is measured as if it had the focus, which initStyleOption draws bold.
  current.state |= QStyle::State_HasFocus;
  return QStyledItemDelegate::sizeHint(current, index);
}

void GridCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // This bold form is the reason sizeHint measures each cell with the focus set.
  if (option->state & QStyle::State_HasFocus) option->font.setBold(true);
}

}  // namespace lexivane
