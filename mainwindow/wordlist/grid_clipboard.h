#pragma once

#include <QString>

#include <vector>

#include "mainwindow/wordlist/grid_cells.h"

class QTableWidget;

namespace lexivane {

// Cells travel to and from spreadsheets as lines of tab-separated texts.

// The bounding rectangle of the selected cells as such text; "" when
// nothing is selected.
QString SelectedCellsText(const QTableWidget* grid);

// The changes that empty the selected cells of columns from `firstCol` on.
std::vector<CellChange> CutChanges(const QTableWidget* grid, int firstCol);

// The changes that write `text` into the grid with its first cell at
// (row, col): each line fills a row, each tab moves one column right;
// cells right of the last column are dropped. Rows may lie below the
// grid's last row; the caller makes room for them (see LastChangedRow).
std::vector<CellChange> PasteChanges(const QTableWidget* grid, int row, int col,
                                     const QString& text);

// The last row `changes` write, or -1 for none.
int LastChangedRow(const std::vector<CellChange>& changes);

}  // namespace lexivane
