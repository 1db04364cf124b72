#pragma once

#include "data/globals.h"

// Whole-list changes of a word list: parallel lists of words and clues
// whose item 0 is the placeholder, which every change leaves in place.
namespace lexivane {

// Every entry of `list` (item 0 left alone) in lower or upper case, by the
// letters of Windows-1252.
void ChangeCaseOfEntries(StringList& list, bool upper);

// Longest word first; entries of equal length keep their order.
void SortEntriesByWordLength(StringList& words, StringList& clues);

// By character code, byte by byte and case-sensitive; equal words keep
// their order.
void AlphabetizeEntries(StringList& words, StringList& clues);

}  // namespace lexivane
