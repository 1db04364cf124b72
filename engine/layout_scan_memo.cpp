#include <algorithm>
#include <array>

#include "engine/layout_internal.h"
#include "engine/layout_scan_memo.h"

namespace lexivane::layout {

bool SkipUnchangedCells = true;
int ShortestWordToTry = 0;
int LongestWordToTry = kMaxWordLetters;

void TryEveryWord() {
  ShortestWordToTry = 0;
  LongestWordToTry = kMaxWordLetters;
}

namespace {

// A clock that ticks with every write; the time each cell, row and column
// was last written; the time each cell's attempts last began (-1: never).
struct ScanMemo {
  int clock = 0;
  int reach = 0;  // the longest word the fill may still place
  std::array<std::array<int, kGridRows>, kGridCols> cell_written{};
  std::array<int, kGridRows> row_written{};
  std::array<int, kGridCols> col_written{};
  std::array<std::array<int, kGridRows>, kGridCols> tried_at{};
};

ScanMemo memo;

void StampCell(int x, int y) {
  if (x < 0 || x >= kGridCols || y < 0 || y >= kGridRows) return;
  memo.cell_written[x][y] = memo.clock;
  memo.row_written[y] = memo.clock;
  memo.col_written[x] = memo.clock;
}

// How far along row "line" (column, when down) from "centre" the nearest
// cell written after "when" lies, within the reach; kNothingToRetry if none.
int DistanceWrittenSince(bool down, int line, int centre, int when) {
  const int limit = down ? kGridRows : kGridCols;
  for (int distance = 0; distance <= memo.reach; ++distance) {
    for (const int along : {centre - distance, centre + distance}) {
      if (along < 0 || along >= limit) continue;
      const int x = down ? line : along;
      const int y = down ? along : line;
      if (memo.cell_written[x][y] > when) return distance;
    }
  }
  return kNothingToRetry;
}

}  // namespace

void NoteLineWritten(bool down, int fixed, int first, int last) {
  ++memo.clock;
  TryEveryWord();
  for (int along = first; along <= last; ++along) {
    for (int beside = fixed - 1; beside <= fixed + 1; ++beside) {
      if (down) {
        StampCell(beside, along);
      } else {
        StampCell(along, beside);
      }
    }
  }
}

int WriteClock() { return memo.clock; }

void ForgetScanAttempts(int reach) {
  memo.clock = 0;
  memo.reach = reach;
  for (auto& column : memo.cell_written) column.fill(0);
  memo.row_written.fill(0);
  memo.col_written.fill(0);
  for (auto& column : memo.tried_at) column.fill(-1);
}

void NoteAttemptAt(int x, int y) { memo.tried_at[x][y] = memo.clock; }

// An across attempt through (x, y) of a word of L letters reads rows
// y - 1 .. y + 1 within L columns of x, and the closing test before it only
// the cells around (x, y); a down attempt the same with rows and columns
// exchanged. A write further away than L leaves the word's attempt as it was.
int ShortestWordToRetry(int x, int y, bool across) {
  const int when = memo.tried_at[x][y];
  if (!SkipUnchangedCells || when < 0) return 0;
  int nearest = kNothingToRetry;
  for (int offset = -1; offset <= 1; ++offset) {
    const int line = across ? y + offset : x + offset;
    const int written = across ? memo.row_written[line] : memo.col_written[line];
    if (written <= when) continue;
    nearest = std::min(nearest, DistanceWrittenSince(!across, line, across ? x : y, when));
  }
  return nearest;
}

}  // namespace lexivane::layout
