#include <algorithm>

#include "engine/layout.h"
#include "engine/layout_cell_fit.h"
#include "engine/layout_internal.h"
#include "engine/layout_letter_index.h"

namespace lexivane {
namespace layout {

bool SkipUnchangedCells = true;

namespace {

bool IsAcrossCell(int dir) { return dir == kDirAcross || dir == kDirBoth; }
bool IsDownCell(int dir) { return dir == kDirDown || dir == kDirBoth; }

// A down word's cell stays open for an across word unless across words
// already touch it diagonally on both sides, or it sits on the left or right
// edge next to a crossing.
bool CloseForAcross(const FillContext& f, int x, int y) {
  const TPuzGrid& dir = f.dir_grid;
  const bool right = IsAcrossCell(dir[x + 1][y + 1]) || IsAcrossCell(dir[x + 1][y - 1]);
  const bool left = IsAcrossCell(dir[x - 1][y + 1]) || IsAcrossCell(dir[x - 1][y - 1]);
  if (right && left) return true;
  return (x == 1 || x == f.cols) && (dir[x][y + 1] == kDirBoth || dir[x][y - 1] == kDirBoth);
}

bool CloseForDown(const FillContext& f, int x, int y) {
  const TPuzGrid& dir = f.dir_grid;
  const bool below = IsDownCell(dir[x + 1][y + 1]) || IsDownCell(dir[x - 1][y + 1]);
  const bool above = IsDownCell(dir[x + 1][y - 1]) || IsDownCell(dir[x - 1][y - 1]);
  if (below && above) return true;
  return (y == 1 || y == f.rows) && (dir[x + 1][y] == kDirBoth || dir[x - 1][y] == kDirBoth);
}

bool CloseCell(const FillContext& f, int x, int y, bool across) {
  return across ? CloseForAcross(f, x, y) : CloseForDown(f, x, y);
}

// Tries word i at the crossing cell (x, y); true once a word is placed.
bool TryWordAt(FillContext& f, int i, int x, int y) {
  const int len = f.word_len[i];
  if (len == 0 || len > kMaxWordLetters) return false;
  // Too long for the open cells here, or tried here before and nothing it
  // reads has changed since.
  if (len < f.shortest_to_try || len > f.longest_to_try) return false;
  f.cur_word = i;
  f.cur_len = len;
  const auto& letters = f.word_letters[i];
  for (int k = 1; k <= len; ++k) {
    if (letters[k] != f.cross_letter) continue;
    bool fitted = false;
    if (f.cross_grid[x][y] != kDirAcross) fitted = PlaceDownFits(f);
    if (f.word_len[i] != 0 && f.cross_grid[x][y] != kDirDown) {
      fitted = PlaceAcrossFits(f) || fitted;
    }
    if (f.placed_dir != 0) {
      f.restart_scan = true;
      return true;
    }
    // An attempt that found no start changed nothing, so the attempts of
    // the word's later matching letters would fail the same way.
    if (!fitted && SkipUnchangedCells) return false;
  }
  return false;
}

// Every word from "first" on, as the scan would try them.
void TryWordsFrom(FillContext& f, int first) {
  for (int i = first; i <= f.fill_words; ++i) {
    if (TryWordAt(f, i, f.cur_col, f.cur_row)) return;
  }
}

// Tries only the words that can go through the cell: the others would try
// nothing here, as long as nothing is written. A word already there letter
// for letter writes its marks again, and then every later word is tried.
void TryFittingWords(FillContext& f, const CellFit& fit) {
  const int x = f.cur_col;
  const int y = f.cur_row;
  f.cross_letter = f.letter_grid[x][y];
  // An empty crossing cell matches any start: each word's starts are tried.
  const bool exact = f.cross_letter != kCellEmpty;
  WordSet candidates;
  const bool indexed =
      exact ? fit.Candidates(f, f.shortest_to_try, candidates)
            : f.index->WordsWithLetter(f.cross_letter, f.shortest_to_try, fit.RunLength(),
                                       f.waiting, candidates);
  if (!indexed) return TryWordsFrom(f, 1);
  const int writes = f.memo.Writes();
  int next = 1;  // the first word not yet tried
  bool placed = false;
  VisitWords(candidates, [&](int i) {
    if (i > f.fill_words) return true;
    if (exact && !fit.Fits(f, i)) return false;
    next = i + 1;
    placed = TryWordAt(f, i, x, y);
    return placed || f.memo.Writes() != writes;
  });
  if (!placed && f.memo.Writes() != writes) TryWordsFrom(f, next);
}

// One pass over the grid in reading order as written: every crossing cell
// is closed or tried.
void LiteralScanPass(FillContext& f) {
  for (int y = 1; y <= f.rows; ++y) {
    for (int x = 1; x <= f.cols; ++x) {
      std::int32_t& cross = f.cross_grid[x][y];
      if (cross == 0) continue;
      if (CloseCell(f, x, y, cross == kDirAcross)) {
        cross = 0;
        continue;
      }
      f.cur_col = x;
      f.cur_row = y;
      f.cross_letter = f.letter_grid[x][y];
      TryWordsFrom(f, 1);
      if (f.restart_scan) return;
    }
  }
}

// The same pass over only the cells written near since their last attempt.
void ScanPass(FillContext& f) {
  CellFit fit;
  for (int cell = f.memo.NextPendingCell(0); cell >= 0;
       cell = f.memo.NextPendingCell(cell + 1)) {
    const int x = cell % kGridCols;
    const int y = cell / kGridCols;
    std::int32_t& cross = f.cross_grid[x][y];
    const bool across = cross == kDirAcross;
    const int shortest = cross == 0 ? kNothingToRetry : f.memo.ShortestWordToRetry(x, y);
    if (shortest == kNothingToRetry) {
      f.memo.DropPending(x, y);
      continue;
    }
    if (CloseCell(f, x, y, across)) {
      cross = 0;
      f.memo.NoteCrossing(x, y, 0);
      f.memo.DropPending(x, y);
      continue;
    }
    f.cur_col = x;
    f.cur_row = y;
    f.memo.NoteAttemptAt(x, y);
    fit.Measure(f, x, y, !across);
    f.shortest_to_try = shortest;
    f.longest_to_try = fit.RunLength();
    TryFittingWords(f, fit);
    f.TryEveryWord();
    if (f.restart_scan) return;
  }
}

}  // namespace

void TryWordsAtCell(FillContext& f) {
  f.cross_letter = f.letter_grid[f.cur_col][f.cur_row];
  TryWordsFrom(f, 1);
}

void FillGrid(FillContext& f) {
  int reach = 0;
  for (int i = 1; i <= f.fill_words; ++i) {
    reach = std::max(reach, std::min(f.word_len[i], kMaxWordLetters));
  }
  f.longest_word = reach;
  f.memo.Forget(reach, f.cols, f.rows, f.cross_grid);
  f.waiting.fill(0);
  for (int i = 1; i <= f.fill_words; ++i) {
    if (f.word_len[i] != 0) f.waiting[i / 64] |= std::uint64_t{1} << (i % 64);
  }
  if (!f.masks_current) {
    f.masks.Rebuild(f.letter_grid, f.dir_grid);
    f.masks_current = true;
  }
  f.index = f.search_index;
  if (f.index == nullptr) {
    f.own_index.Build(f.word_len, f.word_letters, f.fill_words);
    f.index = &f.own_index;
  }
  f.restart_scan = true;
  for (;;) {
    if (f.restart_scan) {
      f.restart_scan = false;
      f.placed_dir = 0;
    }
    if (SkipUnchangedCells) {
      ScanPass(f);
    } else {
      LiteralScanPass(f);
    }
    if (f.placed_count == f.fill_target) return;
    if (!f.restart_scan && f.placed_dir == 0) return;
    f.restart_scan = true;
  }
}

}  // namespace layout

void PuzTryWordsAtCell() {
  layout::SharedFill shared;
  layout::TryWordsAtCell(shared.fill);
}

void PuzFillGrid() {
  layout::SharedFill shared;
  layout::FillGrid(shared.fill);
}

}  // namespace lexivane
