#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/layout_internal.h"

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
  return (x == 1 || x == PuzGridCols()) &&
         (PuzDirGrid[x][y + 1] == kDirBoth || PuzDirGrid[x][y - 1] == kDirBoth);
}

bool CloseForDown(int x, int y) {
  const bool below = IsDownCell(PuzDirGrid[x + 1][y + 1]) ||
                     IsDownCell(PuzDirGrid[x - 1][y + 1]);
  const bool above = IsDownCell(PuzDirGrid[x + 1][y - 1]) ||
                     IsDownCell(PuzDirGrid[x - 1][y - 1]);
  if (below && above) return true;
  return (y == 1 || y == PuzGridRows()) &&
         (PuzDirGrid[x + 1][y] == kDirBoth || PuzDirGrid[x - 1][y] == kDirBoth);
}

// One pass over the grid in reading order; it ends at the first placement.
void ScanPass() {
  const int cols = PuzGridCols();
  const int rows = PuzGridRows();
  for (int y = 1; y <= rows; ++y) {
    for (int x = 1; x <= cols; ++x) {
      std::int32_t& cross = PuzCrossGrid[x][y];
      if (cross == 0) continue;
      const bool close = cross == kDirAcross ? CloseForAcross(x, y)
                                             : CloseForDown(x, y);
      if (close) {
        cross = 0;
        continue;
      }
      PuzCurCol = x;
      PuzCurRow = y;
      PuzTryWordsAtCell();
      if (PuzRestartScan == 1) return;
    }
  }
}

}  // namespace

namespace layout {

void PlaceFirstWord(int count) {
  for (int i = 1; i <= count; ++i) {
    PuzCurWord = i;
    PuzCurLen = PuzWordLen[i];
    PuzPlaceAcross();
    if (PuzPlacedDir != 0) return;
  }
}

}  // namespace layout

void PuzTryWordsAtCell() {
  const int x = PuzCurCol;
  const int y = PuzCurRow;
  PuzCrossLetter = PuzLetterGrid[x][y];
  for (int i = 1; i <= layout::FillWords; ++i) {
    const int len = PuzWordLen[i];
    if (len == 0 || len > kMaxWordLetters) continue;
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
        return;
      }
      // An attempt that found no start changed nothing, so the attempts of
      // the word's later matching letters would fail the same way.
      if (!fitted) break;
    }
  }
}

void PuzFillGrid() {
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

void PuzTestLayout() {
  PuzWordLen.fill(0);
  layout::ClearGrids();
  const int words = layout::SearchWordCount();
  for (int i = 1; i <= words; ++i) {
    PuzWordLen[i] = static_cast<int>(ActWordList.at(i).size());
  }
  PuzCurCol = CWPStartCol;
  PuzCurRow = CWPStartRow;
  PuzPlacedDir = 0;
  PuzPlacedCount = 0;
  layout::PlaceFirstWord(words);
  layout::FillWords = words;
  layout::FillTarget = words;
  PuzFillGrid();
}

void PuzBuildLayout() {
  if (!layout::LayoutShown()) return;
  layout::ClearWordTables();
  layout::ClearGrids();
  const int listed = layout::ListWordCount();
  for (int i = 1; i <= listed; ++i) layout::LoadWord(i, ActWordList.at(i));
  PuzCurCol = CWPStartCol;
  PuzCurRow = CWPStartRow;
  PuzPlacedDir = 0;
  PuzPlacedCount = 0;
  PuzFinalBuild = 1;
  if (PuzPlacedWords.empty()) {
    PuzPlacedWords.emplace_back();
    PuzPlacedClues.emplace_back();
  }
  layout::PlaceFirstWord(listed);
  layout::FillWords = layout::SearchWordCount();
  layout::FillTarget = layout::FillWords;
  PuzFillGrid();
}

}  // namespace lexivane
