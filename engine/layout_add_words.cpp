#include <algorithm>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/layout_internal.h"

namespace lexivane {
namespace {

// Trimming blocked every empty cell; open the puzzle again, border kept.
void OpenGrid(int cols, int rows) {
  for (int x = 1; x <= cols; ++x) {
    for (int y = 1; y <= rows; ++y) {
      if (PuzLetterGrid[x][y] == kCellBlock) PuzLetterGrid[x][y] = kCellEmpty;
    }
  }
}

// The block before and after each placed word, so no new word runs on from
// the end of an old one.
void RestoreEndBlocks(int cols, int rows) {
  for (int y = 1; y <= rows; ++y) {
    for (int x = 1; x <= cols; ++x) {
      if (PuzStartGrid[x][y] != kCellBlock) continue;
      const int dir = PuzDirGrid[x][y];
      if ((dir == kDirAcross || dir == kDirBoth) && PuzDirGrid[x - 1][y] == 0) {
        PuzLetterGrid[x - 1][y] = kCellBlock;
        for (int after = x + 2; after <= cols; ++after) {
          if (PuzDirGrid[after][y] == 0) {
            PuzLetterGrid[after][y] = kCellBlock;
            break;
          }
        }
      }
      if ((dir == kDirDown || dir == kDirBoth) && PuzDirGrid[x][y - 1] == 0) {
        PuzLetterGrid[x][y - 1] = kCellBlock;
        for (int after = y + 2; after <= rows; ++after) {
          if (PuzDirGrid[x][after] == 0) {
            PuzLetterGrid[x][after] = kCellBlock;
            break;
          }
        }
      }
    }
  }
}

// Every word cell may be crossed again; the scan closes the crowded ones.
void ReopenCrossings() {
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      if (PuzDirGrid[x][y] == kDirDown) PuzCrossGrid[x][y] = kDirAcross;
      if (PuzDirGrid[x][y] == kDirAcross) PuzCrossGrid[x][y] = kDirDown;
    }
  }
}

// A word of no letters would give the start column 0, which switches off
// every later trim and numbering of the layout.
int StartColumnOfNewWords(int words, int cols) {
  for (int i = 1; i <= words; ++i) {
    if (PuzWordLen[i] >= 1 && PuzWordLen[i] <= cols) return PuzWordLen[i];
  }
  return 1;
}

}  // namespace

void PuzAddWords() {
  if (!layout::LayoutShown()) return;
  const int cols = LayoutCols();
  const int rows = LayoutRows();
  layout::ClearWordTables();
  OpenGrid(cols, rows);
  RestoreEndBlocks(cols, rows);
  PuzMaxWordLen = std::max(cols, rows);
  layout::ClearWordLetters();
  // The layout holds at most 202 words: the numbering tables have no more room.
  const int room = kMaxWords - PuzPlacedCount;
  const int words = layout::ListWordCount();
  if (words < 1 || room < 1) return;
  for (int i = 1; i <= words; ++i) layout::LoadWord(i, ActWordList.at(i));
  CWPStartCol = StartColumnOfNewWords(words, cols);
  CWPStartRow = 1;
  ReopenCrossings();
  layout::SharedFill shared;
  layout::FillContext& f = shared.fill;
  f.cur_col = CWPStartCol;
  f.cur_row = CWPStartRow;
  f.placed_dir = 0;
  f.fill_words = words;
  f.fill_target = f.placed_count + std::min(words, room);
  layout::FillGrid(f);
}

}  // namespace lexivane
