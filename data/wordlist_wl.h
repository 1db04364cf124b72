#pragma once

// The older word list format ".WL": a count line, the topic in quotes, and
// one line per entry: "word""clue". Nothing is escaped; the readers take as
// many entries as the count says.
namespace lexivane {

// What the older format would lose of the loaded list: the words and clues
// with a double quote (nothing is escaped, so a reader cuts them there) and
// the extra information, which it does not store. Entries are counted from 1.
struct WLFormatLosses {
  int quotedEntries = 0;
  int firstQuotedEntry = 0;  // 0 when no entry holds a double quote
  bool extraInfo = false;

  bool None() const { return quotedEntries == 0 && !extraInfo; }
};

WLFormatLosses WhatWLFormatLoses();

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
