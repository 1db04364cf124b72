#pragma once

// The current word list format ".wlc": a topic record (topic, extra
// information), then one record per word and clue. The routines take their
// file names from the word list state in data/globals.h.
namespace lexivane {

// Reads WLDrive + WLName1 + WordListExt into the loaded word list.
void ReadWordListWLC();

// Writes the loaded list to WLDrive + WLName1 + WordListExt; does nothing
// without a name or without entries. A failed write leaves the old file whole.
void WriteWordListWLC();

// Reads the comma-separated text file at MergeName as a new list without
// a topic record.
void ImportWordList();

// Appends the entries of WLDrive + MergeName + ".wlc" that the loaded list
// lacks. Bad input raises an AppError and changes nothing.
void MergeWordListWLC();

// Reads AddListDir + AddListName + WordListExt into ActWordList /
// ActClueList as the words to add to the built puzzle.
void AddWordListToPuzzleWLC();

}  // namespace lexivane
