#pragma once

// What the scan remembers of its attempts within one fill.
namespace lexivane::layout {

// Forgets every attempt: the start of a fill whose longest word still
// waiting has "reach" letters.
void ForgetScanAttempts(int reach);

// The scan is about to try the words at (x, y).
void NoteAttemptAt(int x, int y);

// Ticks with every write of a placement.
int WriteClock();

constexpr int kNothingToRetry = 1 << 30;

// The shortest word whose attempt at (x, y) could go otherwise than last
// time: 0 when the cell was not tried yet, kNothingToRetry when nothing the
// attempts read has been written since.
int ShortestWordToRetry(int x, int y, bool across);

// Only words of ShortestWordToTry..LongestWordToTry letters are tried at
// the cell; any write lifts both limits, as the grid is no longer the one
// they were found on.
extern int ShortestWordToTry;
extern int LongestWordToTry;
void TryEveryWord();

}  // namespace lexivane::layout
