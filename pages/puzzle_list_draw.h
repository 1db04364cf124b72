#pragma once

#include <string_view>

#include "data/globals.h"
#include "engine/list_columns.h"

// The column layout shared by the crossword's clue list and the
// kriss-kross word bank: one to four columns below the grid, continued on
// as many further pages as the list needs.
namespace lexivane {

extern int ActListRows;   // rows per column over all the list's pages
extern int ActLinesDone;  // lines placed on the list's first page

// The list font, a fresh page when the grid ran over page 1, and the
// column width of CWPClueCol columns.
void StartPuzzleList();

// Wraps `text` into ActColWidth and appends its lines; every line after the
// first starts with `indent`, unless the column is too narrow to hold the
// indent and a character of the text.
void AppendWrappedEntry(StringList& lines, std::string_view text, std::string_view indent);

// Lays `lines` out in columns, column after column on each page, and in a
// counting pass stores the page count. `downHeading` is where the
// crossword's Down heading stands; `tallRows` adds 0.05 in to every row.
void DrawPuzzleList(StringList& lines, HeadingLines downHeading, bool tallRows);

}  // namespace lexivane
