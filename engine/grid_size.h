#pragma once

// The printed grid size in cells. The grid drawer of pages/ sets both
// whenever it draws a puzzle grid; the plain-text rendering reads the column
// count, so a text copy always matches the layout last shown. It lives here,
// below both, so neither of them depends on the other.
namespace lexivane {

extern int PuzGridCols;  // PuzRight - PuzLeft + 1
extern int PuzGridRows;  // PuzBottom - PuzTop + 1

}  // namespace lexivane
