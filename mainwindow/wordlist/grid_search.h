#pragma once

#include <QString>

#include <optional>

class QTableWidget;

namespace lexivane {

// A place in a grid: a cell and the index of a character in its text.
struct GridSpot {
  int row = 0;
  int col = 0;
  int pos = -1;  // -1: before the cell's first character
};

// The next occurrence of `text` after `from`, cells read row by row through
// the columns from `firstCol` on; nothing when there is none before the end.
std::optional<GridSpot> FindInGrid(const QTableWidget* grid, const QString& text,
                                   Qt::CaseSensitivity cs, GridSpot from, int firstCol);

}  // namespace lexivane
