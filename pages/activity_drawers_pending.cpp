// Stand-ins until the grid, list and sudoku drawers are written: they draw
// nothing, so a page shows only what the entry itself draws. Delete this
// file when the real drawers define these routines.
#include "pages/activity_drawers.h"

namespace lexivane {

void DrawKrissKrossGrid() {}
void DrawWordBankList() {}
void DrawCrosswordGrid() {}
void DrawCrosswordClues() {}
void DrawSudokuPage() {}

}  // namespace lexivane
