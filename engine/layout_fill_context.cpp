/*
 * Builds one fill context over the shared grids and tables on first use, and loads the shared
 * scalars into it for the life of each SharedFill scope, writing them back at its end.
 */
#include "engine/layout_fill_context.h"

#include "engine/layout.h"

namespace lexivane::layout {
namespace {

FillContext& SharedContext() {
  // Being static, its masks, memo, waiting set and index outlive each scope; the constructor
  // reloads only the fields it sets.
  static FillContext shared{PuzLetterGrid, PuzStartGrid, PuzDirGrid, PuzCrossGrid,
                            PuzWordLen,    PuzLetterBuf, PuzWordLetters};
  return shared;
}

}  // namespace

SharedFill::SharedFill() : fill(SharedContext()) {
  fill.cols = LayoutCols();
  fill.rows = LayoutRows();
  fill.placed_count = PuzPlacedCount;
  fill.cur_col = PuzCurCol;
  fill.cur_row = PuzCurRow;
  fill.cur_word = PuzCurWord;
  fill.cur_len = PuzCurLen;
  fill.cross_letter = PuzCrossLetter;
  fill.placed_dir = PuzPlacedDir;
  fill.restart_scan = PuzRestartScan == 1;
  fill.final_build = PuzFinalBuild == 1;
  // Anyone may have written the shared grids since.
  fill.masks_current = false;
}

SharedFill::~SharedFill() {
  PuzPlacedCount = fill.placed_count;
  PuzCurCol = fill.cur_col;
  PuzCurRow = fill.cur_row;
  PuzCurWord = fill.cur_word;
  PuzCurLen = fill.cur_len;
  PuzCrossLetter = fill.cross_letter;
  PuzPlacedDir = fill.placed_dir;
  PuzRestartScan = fill.restart_scan ? 1 : 0;
  PuzFinalBuild = fill.final_build ? 1 : 0;
}

}  // namespace lexivane::layout
