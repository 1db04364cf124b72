#pragma once

#include <QString>

namespace lexivane {

// The titles a print job carries to the spooler's queue: what it prints,
// whatever the window's caption says at the time.

// The loaded list's name (its topic when it has none) and " - Word List".
QString WordListJobTitle();
// The puzzle on the page: the list's name and the puzzle kind, or the kind
// alone for a sudoku, which no list makes.
QString PuzzleJobTitle();

}  // namespace lexivane
