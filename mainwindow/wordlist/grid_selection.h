#pragma once

#include <QItemSelectionModel>

namespace lexivane {

// A grid's selection that never takes the columns left of `firstCol`, which
// are part of the grid's frame: a selection reaching into them, Select All
// included, keeps only its part from `firstCol` on.
class TextColumnsSelection : public QItemSelectionModel {
 public:
  TextColumnsSelection(QAbstractItemModel* model, int firstCol, QObject* parent);

  using QItemSelectionModel::select;
  void select(const QItemSelection& selection, SelectionFlags command) override;

 private:
  int first_col_;
};

}  // namespace lexivane
