/*
 * Maps an activity number to whether it is built from a word list, to the name the puzzle page
 * shows and to the window caption. The captions of the four word-list kinds end with the loaded
 * list's name WLName1; the sudoku caption and that of any other number do not.
 */
#include "mainwindow/puzzle/puzzle_kinds.h"

#include "data/globals.h"
#include "pages/qt_path.h"
#include "pages/qt_text.h"

namespace lexivane {

bool IsWordPuzzle(int activity) {
  // Every number from kActKrissKrossClues through kActCrossword counts as a word puzzle, so those
  // kinds must keep consecutive numbers with nothing else between them.
  return activity >= kActKrissKrossClues && activity <= kActCrossword;
}

QString ActivityName(int activity) {
  // A negative or too-large number reads the entry of kActNone instead.
  const bool known = activity >= 0 && activity < static_cast<int>(ActivityNames.size());
  return ToQString(ActivityNames.at(known ? activity : kActNone));
}

QString ActivityCaption(int activity) {
  switch (activity) {
    case kActCrossword:
      return ToQString(ProductTitle + " - Crossword Puzzle - ") + PathToQString(WLName1);
    case kActKrissKrossClues:
      return ToQString(ProductTitle + " - Kriss Kross - Clues - ") + PathToQString(WLName1);
    case kActKrissKrossFirstLetter:
      return ToQString(ProductTitle + " - Kriss Kross - First Letter - ") +
             PathToQString(WLName1);
    case kActKrissKrossWords:
      return ToQString(ProductTitle + " - Kriss Kross - Words - ") + PathToQString(WLName1);
    case kActSudoku:
      // The sudoku is not built from a word list, so its caption names none.
      return ToQString(ProductTitle + " - Sudoku");
    default:
      return ToQString(ProductTitle);
  }
}

}  // namespace lexivane
