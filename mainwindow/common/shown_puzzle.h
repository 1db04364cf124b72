#pragma once

#include <QString>

namespace lexivane {

// What a build says when the grid takes none of the list's words.
extern const char kNoWordFits[];

// Whether the puzzle page shows a puzzle to print, save or copy: a word
// puzzle with words placed, or a sudoku once one is made or opened. The
// start page shows only the options of the last kind.
bool PuzzleShown();

// Refuses, with a notice, a command that needs a puzzle on the page when
// none is shown. True when the command may go on.
bool RefuseUnlessPuzzleShown();

}  // namespace lexivane
