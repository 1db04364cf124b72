#pragma once

#include "data/globals.h"

// How a list of lines is set side by side in columns, read down each
// column in turn; the same on the page and in the text export.
namespace lexivane {

// The lines (from 1) the crossword's Down heading takes; 0 for none.
struct HeadingLines {
  int first = 0;
  int last = 0;
};

// Pads `lines` to whole columns and returns the rows per column; column m
// of row i then holds line m * rows + i. In two columns a Down heading
// that would close the first column is followed by an empty line there; a
// wrapped one that the column's end would split starts the second column
// instead. `columns` is 1 to 4.
int SplitIntoColumns(StringList& lines, int columns, HeadingLines downHeading);

}  // namespace lexivane
