/*
 * Compares snapshots of a word list grid's word and clue columns, and wraps two snapshots into one
 * undoable step. The caller supplies `put`, which displays a snapshot; the command holds both
 * snapshots by value and calls `put` with one of them.
 */
#include "mainwindow/wordlist/grid_rows.h"

#include <QUndoCommand>

#include <algorithm>

namespace lexivane {
namespace {

// Indexes past the stored texts read as empty, which matches GridRows' rule that missing rows are
// empty.
QString At(const std::vector<QString>& texts, std::size_t i) {
  return i < texts.size() ? texts[i] : QString();
}

// Trim as the commit does: every character of code 32 or below.
QString Trimmed(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() <= 32) ++first;
  while (last > first && text[last - 1].unicode() <= 32) --last;
  return text.mid(first, last - first);
}

// QUndoStack::push calls redo at once, so pushing this command shows `after` through `put`.
class RowsCommand : public QUndoCommand {
 public:
  RowsCommand(GridRows before, GridRows after, std::function<void(const GridRows&)> put,
              const QString& name)
      : QUndoCommand(name),
        before_(std::move(before)),
        after_(std::move(after)),
        put_(std::move(put)) {}

  void redo() override { put_(after_); }
  void undo() override { put_(before_); }

 private:
  GridRows before_;
  GridRows after_;
  std::function<void(const GridRows&)> put_;
};

// Whether each row of `after` holds what `seen` makes of the same row of
// `before`.
template <typename Before>
bool EachRowHolds(const GridRows& before, const GridRows& after, Before seen) {
  // Both grids are compared over the larger row count, and missing texts count as empty. Example:
  // before has count 3 and words {"a"}, after has count 5 and words {"a","",""}; every row
  // compares equal, so the result is true.
  const std::size_t rows = static_cast<std::size_t>(std::max(before.count, after.count));
  for (std::size_t i = 0; i < rows; ++i) {
    if (seen(At(before.words, i)) != At(after.words, i) ||
        seen(At(before.clues, i)) != At(after.clues, i))
      return false;
  }
  return true;
}

}  // namespace

// Each text of `before` is trimmed before comparing, while `after` is compared as it stands.
bool SameEntriesInEachRow(const GridRows& before, const GridRows& after) {
  return EachRowHolds(before, after, Trimmed);
}

// Texts are compared exactly, with no trimming on either side.
bool SameTextsInEachRow(const GridRows& before, const GridRows& after) {
  return EachRowHolds(before, after, [](const QString& text) { return text; });
}

QUndoCommand* RowsStep(GridRows before, GridRows after,
                       std::function<void(const GridRows&)> put, const QString& name) {
  return new RowsCommand(std::move(before), std::move(after), std::move(put), name);
}

}  // namespace lexivane
