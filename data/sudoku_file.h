#pragma once

#include <cstddef>
#include <string>

namespace lexivane {

// A sudoku line holds one character per cell, row by row.
inline constexpr std::size_t kSudokuLineLength = 81;

extern std::string SudFileName;    // full path (UTF-8) of the ".sud" file to read or write
extern std::string SudPuzzleLine;  // the puzzle: line 1 of the file
extern std::string SudSecondLine;  // its blank mask: line 2 of the file

// Writes SudPuzzleLine and SudSecondLine as two CR LF lines to SudFileName,
// replacing the file whole or not at all.
void WriteSudokuFile();

// Reads SudFileName two lines at a time, the last pair winning, into
// SudPuzzleLine and SudSecondLine, and leaves them as the only items of
// ActWordList and ActAuxList (ActClueList empty). A missing file, or one far
// too large to be a sudoku, gives two empty lines; nothing is validated.
void ReadSudokuFile();

}  // namespace lexivane
