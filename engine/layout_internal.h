#pragma once

#include <string>

#include "engine/puzzle_grid.h"

// Helpers the layout routines share; not for use outside engine/ and its tests.
namespace lexivane::layout {

// Words the current fill tries (1..FillWords) and the placed count at which
// it ends. Set by the test fill, the build and the addition of words.
extern int FillWords;
extern int FillTarget;

// ActWordCount brought into the per-word tables: words past 202 are left out.
int SearchWordCount();

// Number of entries of ActWordList (without its placeholder), at most 202.
int ListWordCount();

// PuzWordLen[i] := the word's length; its letters are loaded when it is no
// longer than PuzMaxWordLen and 30.
void LoadWord(int index, const std::string& word);

// Letter and start grids to 32, direction and cross grids to 0.
void ClearGrids();

// Word lengths, numbering tables and the letter buffer to 0, before a build
// or an addition loads its words.
void ClearWordTables();

// Every letter of every word to 32, before the words are loaded afresh.
void ClearWordLetters();

// True while a built layout is shown: a start cell inside the grid and a
// candidate with a score. Build, trim, numbering and additions need it.
bool LayoutShown();

// Lays the first of words 1..count that fits across through the start cell.
void PlaceFirstWord(int count);

// The scan may pass over a cell whose attempts found nothing, as long as no
// placement has written near it since, and over the words that cannot cross
// a cell: trying them would find nothing and change nothing. Off, every
// cell is tried with every word on every pass.
extern bool SkipUnchangedCells;

// Tells the scan which cells a placement wrote: the line of a word from
// first to last (its end cells included) in row or column "fixed", and the
// rows or columns beside it.
void NoteLineWritten(bool down, int fixed, int first, int last);

// The two placement routines, telling whether a start fitted (the grid was
// written, whether or not the word counted as placed).
bool PlaceAcrossFits();
bool PlaceDownFits();

// The length of the longest word that could go across (down) through the
// cell (x, y) as the grid stands: the run of cells it could use.
int OpenRunAcross(int x, int y);
int OpenRunDown(int x, int y);

}  // namespace lexivane::layout
