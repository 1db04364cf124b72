#pragma once

#include "engine/layout_fill_context.h"

// Reading a line of the grids for a word across or down: "along" runs with
// the word, "fixed" is the row of an across word or the column of a down word.
namespace lexivane::layout {

template <bool kDown>
struct Line {
  static constexpr int kOwnDir = kDown ? kDirDown : kDirAcross;
  static constexpr int kOtherDir = kDown ? kDirAcross : kDirDown;

  static std::int32_t& At(TPuzGrid& grid, int along, int fixed) {
    return kDown ? grid[fixed][along] : grid[along][fixed];
  }

  static int Limit(const FillContext& f) { return kDown ? f.rows : f.cols; }
  static int FixedLimit(const FillContext& f) { return kDown ? f.cols : f.rows; }

  // A cell that is not already part of a crossing word alone may not have a
  // parallel word directly beside it.
  static bool SideBlocked(const FillContext& f, int along, int fixed) {
    if (At(f.dir_grid, along, fixed) == kOtherDir) return false;
    return At(f.dir_grid, along, fixed + 1) == kOwnDir ||
           At(f.dir_grid, along, fixed - 1) == kOwnDir;
  }

  static bool CellOpen(const FillContext& f, int along, int fixed) {
    return At(f.letter_grid, along, fixed) != kCellBlock && !SideBlocked(f, along, fixed);
  }

  static bool EndFree(const FillContext& f, int along, int fixed) {
    const int cell = At(f.letter_grid, along, fixed);
    return cell == kCellEmpty || cell == kCellBlock;
  }
};

}  // namespace lexivane::layout
