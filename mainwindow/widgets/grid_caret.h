#pragma once

#include <optional>

class QTableWidget;

namespace lexivane {

// Rows and columns are the grid's own (its header row is no row).

// The caret position in the cell editor of `grid` while it is editing.
std::optional<int> GridEditorSelStart(QTableWidget* grid);
// While `grid` is editing, makes (col, row) the current cell and puts the
// editor's caret at `pos`; otherwise does nothing.
void GridSetCaret(QTableWidget* grid, int col, int row, int pos);

}  // namespace lexivane
