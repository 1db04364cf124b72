/*
 * Clips every selection at `firstCol` before QItemSelectionModel stores it.
 */
#include "mainwindow/wordlist/grid_selection.h"

#include <algorithm>

namespace lexivane {

TextColumnsSelection::TextColumnsSelection(QAbstractItemModel* model, int firstCol,
                                           QObject* parent)
    : QItemSelectionModel(model, parent), first_col_(firstCol) {}

void TextColumnsSelection::select(const QItemSelection& selection, SelectionFlags command) {
  QItemSelection kept;
  for (const QItemSelectionRange& range : selection) {
    // A range lying entirely left of `firstCol` is dropped.
    if (range.right() < first_col_) continue;
    const int left = std::max(range.left(), first_col_);
    // A range that reaches into the frame columns keeps only its rows from `firstCol` to its right
    // edge. Example: columns 0–3 with firstCol 1 becomes columns 1–3.
    kept.select(model()->index(range.top(), left, range.parent()), range.bottomRight());
  }
  QItemSelectionModel::select(kept, command);
}

}  // namespace lexivane
