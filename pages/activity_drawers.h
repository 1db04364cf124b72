#pragma once

// The drawers of each puzzle kind that DrawActivityPage hands over to.
// Each works on the DrawAct state that DrawActivityPage has set up.
namespace lexivane {

// Kriss-kross (activities 17..19): heading, instructions and grid on page 1,
// then the word bank below it and on the following page.
void DrawKrissKrossGrid();
void DrawWordBankList();

// Crossword (activity 20): heading and numbered grid, then the clue list.
void DrawCrosswordGrid();
void DrawCrosswordClues();

// Sudoku (activity 21): the one page with both grids.
void DrawSudokuPage();

}  // namespace lexivane
