/*
 * Fills TextOutList with the heading and instructions, then the current activity's grid and its
 * clue lists or word bank.
 */
#include "plaintext/text_export.h"

#include "data/globals.h"
#include "engine/puzzle_grid.h"
#include "plaintext/text_ops.h"

namespace lexivane {

void ActTextExport() {
  TextHeading();
  TextIndent = 1;
  TextWrapWidth = TextLineLength() - 1;
  TextInstructions();
  // A sudoku goes on with no placed words, as its grid is read from ActWordList instead.
  if (PuzPlacedCount == 0 && CurActivity != kActSudoku) return;
  switch (CurActivity) {
    case kActKrissKrossClues:
    case kActKrissKrossFirstLetter:
    case kActKrissKrossWords:
      TextKrissKrossGrid();
      TextWordBank();
      break;
    case kActCrossword:
      TextCrosswordGrid();
      TextClueLists();
      break;
    case kActSudoku:
      TextSudokuGrid();
      break;
    default:
      break;
  }
}

}  // namespace lexivane
