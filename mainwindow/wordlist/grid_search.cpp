/*
 * Searches a grid row by row and, in each row, column by column from `firstCol`, for the next
 * occurrence after a GridSpot.
 */
#include "mainwindow/wordlist/grid_search.h"

#include <QTableWidget>

#include "mainwindow/wordlist/grid_cells.h"

namespace lexivane {

std::optional<GridSpot> FindInGrid(const QTableWidget* grid, const QString& text,
                                   Qt::CaseSensitivity cs, GridSpot from, int firstCol) {
  if (text.isEmpty()) return std::nullopt;
  GridSpot at = from;
  // A start left of the text columns moves to the first text column, before its first character.
  if (at.col < firstCol) at = GridSpot{at.row, firstCol, -1};
  for (; at.row < grid->rowCount(); ++at.row, at.col = firstCol, at.pos = -1) {
    for (; at.col < grid->columnCount(); ++at.col, at.pos = -1) {
      // Searching from pos + 1 skips the match at `from` itself. Example: with from at pos 2, the
      // search starts at index 3; each new cell resets pos to -1, so its search starts at 0.
      const qsizetype found = GridText(grid, at.row, at.col).indexOf(text, at.pos + 1, cs);
      if (found >= 0) return GridSpot{at.row, at.col, static_cast<int>(found)};
    }
  }
  return std::nullopt;
}

}  // namespace lexivane
