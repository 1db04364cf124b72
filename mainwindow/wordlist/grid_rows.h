#pragma once

#include <QString>

#include <functional>
#include <vector>

class QUndoCommand;

namespace lexivane {

// What the text columns of a word list grid show, row by row from the
// first row under the titles, and how many such rows the grid has.
struct GridRows {
  int count = 0;
  std::vector<QString> words;  // may be fewer than `count`: the rest are empty
  std::vector<QString> clues;

  bool operator==(const GridRows&) const = default;
};

// Whether every row of `after` holds what the same row of `before` held,
// at most without its leading and trailing blanks: an edit remembered for a
// row then still belongs to the entry in it.
bool SameEntriesInEachRow(const GridRows& before, const GridRows& after);

// Whether every row of `after` holds what the same row of `before` held;
// the number of rows aside.
bool SameTextsInEachRow(const GridRows& before, const GridRows& after);

// One undoable step that turns the rows from `before` into `after` through
// `put`, which shows the rows it is given.
QUndoCommand* RowsStep(GridRows before, GridRows after,
                       std::function<void(const GridRows&)> put, const QString& name);

}  // namespace lexivane
