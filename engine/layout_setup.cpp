/*
 * Clamps the puzzle size and word counts to the table sizes, loads words into the shared letter
 * tables, and clears the grid and word tables. LayoutShown tells whether the current start cell
 * and candidate slot describe a scored layout.
 */
#include <algorithm>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/layout_internal.h"

namespace lexivane {

// Leaves one border column on each side, since the scans read x - 1 and x + 1 around every puzzle
// cell.
int LayoutCols() { return std::clamp(CWPTotalCols, 1, kGridCols - 2); }

int LayoutRows() { return std::clamp(CWPTotalRows, 1, kGridRows - 2); }

namespace layout {

int SearchWordCount() { return std::clamp(ActWordCount, 0, kMaxWords); }

// Slot 0 of the list is unused: words are read from index 1, so the count is its size minus one.
int ListWordCount() {
  return std::clamp(static_cast<int>(ActWordList.size()) - 1, 0, kMaxWords);
}

void LoadWord(int index, const std::string& word) {
  const int len = static_cast<int>(std::min<std::size_t>(word.size(), 1u << 30));
  PuzWordLen[index] = len;
  // A word too long for the puzzle or the tables keeps its length but gets no letters; the fill
  // skips lengths above kMaxWordLetters.
  if (len > PuzMaxWordLen || len > kMaxWordLetters) return;
  for (int k = 1; k <= len; ++k) {
    PuzWordLetters[index][k] = static_cast<unsigned char>(word[k - 1]);
  }
}

namespace {

void ClearGridTables(TPuzGrid& letters, TPuzGrid& starts, TPuzGrid& dirs, TPuzGrid& cross) {
  for (auto& column : letters) column.fill(kCellEmpty);
  for (auto& column : starts) column.fill(kCellEmpty);
  for (auto& column : dirs) column.fill(0);
  for (auto& column : cross) column.fill(0);
}

}  // namespace

void ClearGrids() { ClearGridTables(PuzLetterGrid, PuzStartGrid, PuzDirGrid, PuzCrossGrid); }

void ClearGrids(FillContext& f) {
  ClearGridTables(f.letter_grid, f.start_grid, f.dir_grid, f.cross_grid);
  f.masks.Clear();
  // The masks now match the cleared grids, so FillGrid will not rebuild them.
  f.masks_current = true;
}

void ClearWordTables() {
  PuzWordNumbered.fill(0);
  PuzWordLen.fill(0);
  PuzAcrossWord.fill(0);
  PuzDownWord.fill(0);
  PuzAcrossNum.fill(0);
  PuzDownNum.fill(0);
  PuzLetterBuf.fill(0);
}

void ClearWordLetters() {
  for (auto& letters : PuzWordLetters) letters.fill(kCellEmpty);
}

bool LayoutShown() {
  if (CWPStartCol < 1 || CWPStartCol > LayoutCols()) return false;
  if (CWPStartRow < 1 || CWPStartRow > LayoutRows()) return false;
  if (PuzCandIndex < 0 || PuzCandIndex > kMaxCandidateSlots) return false;
  // A zero score marks an empty or pruned slot.
  return PuzCandScore[PuzCandIndex] != 0;
}

}  // namespace layout
}  // namespace lexivane
