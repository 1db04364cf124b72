#pragma once

namespace lexivane {

// Takes a stored puzzle of the level SudLevel and disguises it with random
// changes that keep it a valid sudoku of the same difficulty, then appends
// the puzzle, its solution and its blank mask to ActWordList, ActClueList
// and ActAuxList. The first call on empty lists makes the page's first
// puzzle, the next call its second; neither repeats the bank entry used
// last time in the same position (SudLastPick1, SudLastPick2).
void SudMakePuzzle();

}  // namespace lexivane
