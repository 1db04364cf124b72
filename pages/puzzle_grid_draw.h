#pragma once

// The crossword and kriss-kross grid as last laid out on page 1, in inches,
// and the routines that outline letter cells and shade blank ones. The grid
// drawers of activity_drawers.h set this state; the list drawers go on below
// the grid.
namespace lexivane {

extern double GridLeft;  // x of the grid's left edge
extern double CellW;     // cell width and height
extern double CellH;
extern double GridY0;    // the current y before the grid (sudoku: the grid's top edge)
extern int GridColOff;   // PuzLeft - 1
extern int GridRowOff;   // PuzTop - 1
extern double LetterDX;  // x offset of a letter in its cell

// The cell that ShadeGridCell shades: its column and row in the puzzle
// grids and its edges.
extern int ShadeCol;
extern int ShadeRow;
extern double CellLeft;
extern double CellRight;
extern double CellTop;
extern double CellBottom;

// Shading styles of CWPShading, in the order of the style list.
enum GridShading {
  kShadeSolid = 0,
  kShadeClear,
  kShadeHorizontal,
  kShadeVertical,
  kShadeFDiagonal,
  kShadeBDiagonal,
  kShadeCross,
  kShadeDiagCross,
  kShadeFDiagonalLite,
  kShadeBDiagonalLite,
  kShadeDiagCrossLite,
};

// True when the cell of PuzLetterGrid holds a letter, neither empty nor a
// block. Raises an error for a cell outside the grid.
bool IsLetterCell(int col, int row);

// Makes (col, row) of the used rectangle the current cell, its edges taken
// from the grid whose top edge is at `top`.
void SetCurrentCell(int col, int row, double top);

// Shades the current cell in `style`. "Solid" fills it on the surface
// without the page test, so callers shade only while page 1 is wanted.
void ShadeGridCell(int style);

// The style of the unused squares of the rectangular grid: CWPShading, but
// "Clear" draws as "Solid", since the grid lines alone would leave the
// student nothing to tell them from the squares to fill.
int FullGridShading();

// Outlines the letter cells of the grid (shared edges drawn once, the words'
// outline closed) and shades every blank cell enclosed by letters on all
// four sides. Only while page 1 is the wanted page.
void DrawWordCellGrid();

// The clue number size that goes with the fitted grid font size.
int ClueNumberFontSize(int gridFontSize);

}  // namespace lexivane
