#pragma once

#include <string>

#include "data/globals.h"

// Picking the words of a crossword or kriss-kross puzzle from the loaded
// word list, and the small reorderings that work on the same lists.
namespace lexivane {

constexpr int kMaxActivityWords = 200;

// The least number of words the current activity needs; kept between calls.
extern int ActMinWords;

// The words the last picking or loading of words to add left out because
// they cannot go into a puzzle grid, as the list spells them.
extern StringList ActLeftOutWords;

// False for a word the grid cannot hold: "#" is how the grid marks a block,
// so a word containing it would be laid out broken at the "#".
bool FitsPuzzleGrid(const std::string& word);

// A word as the puzzle engine expects it: no blanks, in capitals
// (accented Windows-1252 letters included).
std::string NormalisePuzzleWord(const std::string& word);

// Fills PickWordList / PickClueList for CurActivity and sets ActWordCount.
// Words that do not fit a puzzle grid are left out before the pick and
// named in ActLeftOutWords; the least number of words counts without them.
// Failure is reported in ActError only: 3 no words, 4 not enough words,
// 5 a picked word has no clue. The caller sets ActError to 1 first.
void PrepareActivityWords();

// True when ActLeftOutWords, in any order, differ from those of the last
// call for the loaded list, so a build names them once, not at every New.
bool LeftOutWordsChanged();

// Reading or clearing the loaded list starts it without left-out words,
// so the next build names its words again.
void ForgetLeftOutWords();

// ActWordList / ActClueList := the picked entries in a random order.
void ShuffleActivityWords();

// Moves entry 1 to the end of the loaded, picked and activity lists, so the
// layout search starts from another word.
void RotateWordLists();

}  // namespace lexivane
