#pragma once

// The older word list format ".WL": a count line, the topic in quotes, and
// one line per entry: "word""clue". Nothing is escaped and a reader takes at
// most 202 entries.
namespace lexivane {

constexpr int kMaxWLEntries = 202;

// Reads WLDrive + WLName1 + ".WL". A corrupt file is reported with the
// message "Error - Corrupt Word List File" and leaves an empty list that
// holds only its placeholders.
void ReadWordListWL();

// Writes the loaded list to WLDrive + WLName1 + ".WL"; does nothing without
// a name or without entries. A failed write leaves the old file whole.
void WriteWordListWL();

// Appends the entries of WLDrive + MergeName + ".wl" that the loaded list
// lacks. A corrupt file raises an AppError naming it and changes nothing.
void MergeWordListWL();

// Reads AddListDir + AddListName + WordListExt into ActWordList /
// ActClueList as the words to add to the built puzzle. A corrupt file
// raises an AppError naming it and changes nothing.
void AddWordListToPuzzleWL();

}  // namespace lexivane
