#include <algorithm>

#include "engine/layout.h"
#include "engine/layout_internal.h"
#include "engine/layout_letter_index.h"
#include "engine/layout_scan_memo.h"

namespace lexivane {
namespace {

bool IsAcrossCell(int dir) { return dir == kDirAcross || dir == kDirBoth; }
bool IsDownCell(int dir) { return dir == kDirDown || dir == kDirBoth; }

// A down word's cell stays open for an across word unless across words
// already touch it diagonally on both sides, or it sits on the left or right
// edge next to a crossing.
bool CloseForAcross(int x, int y) {
  const bool right = IsAcrossCell(PuzDirGrid[x + 1][y + 1]) ||
                     IsAcrossCell(PuzDirGrid[x + 1][y - 1]);
  const bool left = IsAcrossCell(PuzDirGrid[x - 1][y + 1]) ||
                    IsAcrossCell(PuzDirGrid[x - 1][y - 1]);
  if (right && left) return true;
  return (x == 1 || x == LayoutCols()) &&
         (PuzDirGrid[x][y + 1] == kDirBoth || PuzDirGrid[x][y - 1] == kDirBoth);
}

bool CloseForDown(int x, int y) {
  const bool below = IsDownCell(PuzDirGrid[x + 1][y + 1]) ||
                     IsDownCell(PuzDirGrid[x - 1][y + 1]);
  const bool above = IsDownCell(PuzDirGrid[x + 1][y - 1]) ||
                     IsDownCell(PuzDirGrid[x - 1][y - 1]);
  if (below && above) return true;
  return (y == 1 || y == LayoutRows()) &&
         (PuzDirGrid[x + 1][y] == kDirBoth || PuzDirGrid[x - 1][y] == kDirBoth);
}

// One pass over the grid in reading order; it ends at the first placement.
void ScanPass() {
  const int cols = LayoutCols();
  const int rows = LayoutRows();
  for (int y = 1; y <= rows; ++y) {
    for (int x = 1; x <= cols; ++x) {
      std::int32_t& cross = PuzCrossGrid[x][y];
      if (cross == 0) continue;
      const bool across = cross == kDirAcross;
      const int shortest = layout::ShortestWordToRetry(x, y, across);
      if (shortest == layout::kNothingToRetry) continue;
      if (across ? CloseForAcross(x, y) : CloseForDown(x, y)) {
        cross = 0;
        continue;
      }
      PuzCurCol = x;
      PuzCurRow = y;
      layout::NoteAttemptAt(x, y);
      if (layout::SkipUnchangedCells) {
        layout::ShortestWordToTry = shortest;
        layout::LongestWordToTry = across ? layout::OpenRunAcross(x, y)
                                          : layout::OpenRunDown(x, y);
      }
      PuzTryWordsAtCell();
      layout::TryEveryWord();
      if (PuzRestartScan == 1) return;
    }
  }
}

// Tries word i at the crossing cell (x, y); true once a word is placed.
bool TryWordAt(int i, int x, int y) {
  const int len = PuzWordLen[i];
  if (len == 0 || len > kMaxWordLetters) return false;
  // Too long for the open cells here, or tried here before and nothing it
  // reads has changed since.
  if (len < layout::ShortestWordToTry || len > layout::LongestWordToTry) return false;
  PuzCurWord = i;
  PuzCurLen = len;
  for (int k = 1; k <= len; ++k) {
    if (PuzWordLetters[i][k] != PuzCrossLetter) continue;
    bool fitted = false;
    if (PuzCrossGrid[x][y] != kDirAcross) fitted = layout::PlaceDownFits();
    if (PuzWordLen[i] != 0 && PuzCrossGrid[x][y] != kDirDown) {
      fitted = layout::PlaceAcrossFits() || fitted;
    }
    if (PuzPlacedDir != 0) {
      PuzRestartScan = 1;
      return true;
    }
    // An attempt that found no start changed nothing, so the attempts of
    // the word's later matching letters would fail the same way.
    if (!fitted && layout::SkipUnchangedCells) return false;
  }
  return false;
}

}  // namespace

void PuzTryWordsAtCell() {
  const int x = PuzCurCol;
  const int y = PuzCurRow;
  PuzCrossLetter = PuzLetterGrid[x][y];
  int next = 1;  // the first word not yet tried
  layout::WordSet candidates;
  if (layout::SkipUnchangedCells &&
      layout::WordsWithLetter(PuzCrossLetter, layout::ShortestWordToTry,
                              layout::LongestWordToTry, candidates)) {
    // The other words would try nothing here, as long as nothing is written:
    // a word already there letter for letter writes its marks again, and
    // then every later word is tried.
    const int clock = layout::WriteClock();
    bool placed = false;
    layout::VisitWords(candidates, [&](int i) {
      if (i > layout::FillWords) return true;
      next = i + 1;
      placed = TryWordAt(i, x, y);
      return placed || layout::WriteClock() != clock;
    });
    if (placed || layout::WriteClock() == clock) return;
  }
  for (int i = next; i <= layout::FillWords; ++i) {
    if (TryWordAt(i, x, y)) return;
  }
}

void PuzFillGrid() {
  int reach = 0;
  for (int i = 1; i <= layout::FillWords; ++i) {
    reach = std::max(reach, std::min(PuzWordLen[i], kMaxWordLetters));
  }
  layout::ForgetScanAttempts(reach);
  layout::IndexWordLetters(layout::FillWords);
  PuzRestartScan = 1;
  for (;;) {
    if (PuzRestartScan == 1) {
      PuzRestartScan = 0;
      PuzPlacedDir = 0;
    }
    ScanPass();
    if (PuzPlacedCount == layout::FillTarget) return;
    if (PuzRestartScan != 1 && PuzPlacedDir == 0) return;
    PuzRestartScan = 1;
  }
}

}  // namespace lexivane
