/*
 * Resets the masks to a cleared grid, where every cell counts as free, or re-reads every cell of
 * the arrays through the same Set a placement uses.
 */
#include "engine/layout_line_masks.h"

namespace lexivane::layout {

void LineMasks::Clear() {
  rows_ = {};
  cols_ = {};
  rows_.free.fill(~std::uint64_t{0});
  rows_.free_rev.fill(~std::uint64_t{0});
  cols_.free.fill(~std::uint64_t{0});
  cols_.free_rev.fill(~std::uint64_t{0});
}

void LineMasks::Rebuild(const TPuzGrid& letters, const TPuzGrid& dirs) {
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) Set(x, y, letters[x][y], dirs[x][y]);
  }
}

}  // namespace lexivane::layout
