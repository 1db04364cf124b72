/*
 * Both grid caret functions only call NotBuilt with "Grid editing".
 */
#include "mainwindow/grid_caret.h"

#include "mainwindow/not_built.h"

namespace lexivane {

std::optional<int> GridEditorSelStart(QTableWidget*) { NotBuilt("Grid editing"); }
void GridSetCaret(QTableWidget*, int, int, int) { NotBuilt("Grid editing"); }

}  // namespace lexivane
