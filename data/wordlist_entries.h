#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/wordlist_fields.h"

// What the readers of both word list formats share: finding the file, and
// committing read entries to the loaded list or to the words to add.
namespace lexivane {

using WordEntries = std::vector<WordEntry>;

// The file's bytes, or nothing when no file of that name exists (the exact
// name first, then one that matches ignoring case). Raises an AppError
// naming the file when it exists but cannot be read, e.g. a folder.
std::optional<std::string> ReadWordListFileIfPresent(const std::string& path);

// Empties a word list and its clues down to their placeholder item 0.
void StartWithPlaceholder(StringList& words, StringList& clues);

// What every reader of the loaded list empties first: the word list, the
// picked and activity words, both counts and the left-out words last named.
void ClearListsBeforeReading();

// The path a list is written to: an existing file whose name differs only
// in letter case is replaced rather than joined by a second one.
std::string WordListPathForWriting(const std::string& path);

// Appends every entry whose word the loaded list does not hold yet (exact
// comparison, entries appended here included) and updates WLWordCount.
void MergeIntoWordList(const WordEntries& entries);

// Makes ActWordList / ActClueList the words to add to the built puzzle:
// normalised as puzzle words, leaving out words already placed and, named
// in ActLeftOutWords, words that do not fit a puzzle grid. Sets
// ActError to 5 for a missing clue unless missing clues are allowed.
void SetWordsToAdd(WordEntries entries);

}  // namespace lexivane
