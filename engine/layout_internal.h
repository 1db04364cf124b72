#pragma once

#include <string>

#include "engine/layout_fill_context.h"
#include "engine/puzzle_grid.h"

// Helpers the layout routines share; not for use outside engine/ and its tests.
namespace lexivane::layout {

// ActWordCount brought into the per-word tables: words past 202 are left out.
int SearchWordCount();

// Number of entries of ActWordList (without its placeholder), at most 202.
int ListWordCount();

// PuzWordLen[i] := the word's length; its letters are loaded when it is no
// longer than PuzMaxWordLen and 30.
void LoadWord(int index, const std::string& word);

// Letter and start grids to 32, direction and cross grids to 0.
void ClearGrids();
void ClearGrids(FillContext& f);

// Word lengths, numbering tables and the letter buffer to 0, before a build
// or an addition loads its words.
void ClearWordTables();

// Every letter of every word to 32, before the words are loaded afresh.
void ClearWordLetters();

// True while a built layout is shown: a start cell inside the grid and a
// candidate with a score. Build, trim, numbering and additions need it.
bool LayoutShown();

// Lays the first of words 1..count that fits across through the start cell.
void PlaceFirstWord(FillContext& f, int count);

// The scan may pass over a cell whose attempts found nothing, as long as no
// placement has written near it since, and over the words that cannot cross
// a cell: trying them would find nothing and change nothing; the search
// scores start cells on several threads. Off, every cell is tried with every
// word on every pass, one start cell after the other.
extern bool SkipUnchangedCells;

// Threads the search scores start cells on; 0 for one per core.
extern int SearchThreads;
int SearchThreadCount();

// The two placement routines, telling whether a start fitted (the grid was
// written, whether or not the word counted as placed).
bool PlaceAcrossFits(FillContext& f);
bool PlaceDownFits(FillContext& f);
void WordPlacedNote(FillContext& f);

// The scan that places the remaining words, and the words tried at the cell
// (cur_col, cur_row).
void FillGrid(FillContext& f);
void TryWordsAtCell(FillContext& f);

// The test fill of the start cell (col, row): the words' lengths are those
// of ActWordList, "lengths" (words 1..SearchWordCount()).
void TestLayout(FillContext& f, const WordLengths& lengths, int col, int row);

}  // namespace lexivane::layout
