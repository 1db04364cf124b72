#include "mainwindow/common/shown_puzzle.h"

#include "data/globals.h"
#include "data/sudoku_file.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/common/dialog_facade.h"

namespace lexivane {
namespace {

bool IsWordPuzzleKind(int activity) {
  return activity >= kActKrissKrossClues && activity <= kActCrossword;
}

}  // namespace

const char kNoWordFits[] = "No word of the list fits the grid.";

bool PuzzleShown() {
  if (IsWordPuzzleKind(CurActivity)) return PuzPlacedCount != 0;
  // The sudoku drawn is the first of the activity's lines; until one is
  // made or opened they hold the word list's words.
  return CurActivity == kActSudoku && !ActWordList.empty() &&
         ActWordList.front().size() == kSudokuLineLength;
}

bool RefuseUnlessPuzzleShown() {
  if (PuzzleShown()) return true;
  // A build that placed nothing says why; before any build there is nothing.
  const bool built = IsWordPuzzleKind(CurActivity) && PrevActivity == CurActivity;
  Dialogs().Notice(built ? QString(kNoWordFits)
                         : QString("No puzzle is shown. Choose one from the Puzzles menu first."));
  return false;
}

}  // namespace lexivane
