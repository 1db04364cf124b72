#pragma once

#include "engine/puzzle_grid.h"

// The crossword and kriss-kross layout engine. Every routine works on the
// shared grids and tables of engine/puzzle_grid.h and on the activity lists
// and settings; none takes arguments or returns a value.
namespace lexivane {

// The grid size the engine works with: CWPTotalCols and CWPTotalRows brought
// into the room the grids have (1..36 columns, 1..25 rows), so a value from
// an edited settings file never indexes outside a grid.
int LayoutCols();
int LayoutRows();

// Placing one word (PuzCurWord of PuzCurLen letters) through the cell
// (PuzCurCol, PuzCurRow), at the leftmost or topmost start that fits.
void PuzPlaceAcross();
void PuzPlaceDown();
void PuzWordPlacedNote();

// The scan that places the remaining words, one word per pass.
void PuzTryWordsAtCell();
void PuzFillGrid();

// A complete fill from (CWPStartCol, CWPStartRow): the test fill only counts,
// the build records the placed words in PuzPlacedWords / PuzPlacedClues.
void PuzTestLayout();
void PuzBuildLayout();

// The start-cell search and its candidate table.
void PuzSearchLayouts();
void PuzPruneCandidates();
void PuzPickBestCandidate();

// Blocks every empty cell and finds the used rectangle.
void PuzTrimGrid();
void PuzTrimRight();
void PuzTrimBottom();
void PuzTrimLeft();
void PuzTrimTop();

// Crossword clue numbers and the across / down tables.
void PuzNumberWords();
void PuzNoteAcrossWord();
void PuzNoteDownWord();

// The sorted kriss-kross word bank in ActAuxList.
void PuzMakeWordBank();

// Places the words of ActWordList across the words of a built layout.
void PuzAddWords();

}  // namespace lexivane
