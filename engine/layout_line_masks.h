#pragma once

#include <array>
#include <cstdint>

#include "engine/puzzle_grid.h"

// The grids as bits, one word of bits per row (for words across) and per
// column (for words down), kept in step with every placement, so the run of
// open cells through a crossing cell is read with a few bit operations.
namespace lexivane::layout {

// Bits first..last of a word of bits (0 <= first, last <= 63); none when
// first > last.
inline std::uint64_t BitRange(int first, int last) {
  if (first > last) return 0;
  return (~std::uint64_t{0} >> (63 - last)) & (~std::uint64_t{0} << first);
}

// One row (column) as a word across (down) sees it; bit p is cell p along it.
struct LineBits {
  std::uint64_t open;          // the word may use the cell
  std::uint64_t end_free;      // empty or blocked: the word may end beside it
  std::uint64_t end_free_rev;  // end_free with bit p at 63 - p
};

class LineMasks {
 public:
  // Every cell empty, as a cleared grid has them.
  void Clear();

  // Reads every cell from the grids.
  void Rebuild(const TPuzGrid& letters, const TPuzGrid& dirs);

  // Cell (x, y) now holds "letter" with direction "dir".
  void Set(int x, int y, int letter, int dir) {
    rows_.Set(y, x, letter, dir);
    cols_.Set(x, y, letter, dir);
  }

  // Row "row" (1..rows) for words across, column "col" (1..cols) for words
  // down. A cell is open unless blocked, or a parallel word lies beside it
  // and a crossing word alone does not hold it.
  LineBits Across(int row) const { return rows_.Line(row, kDirAcross, kDirDown); }
  LineBits Down(int col) const { return cols_.Line(col, kDirDown, kDirAcross); }

 private:
  template <int kLines>
  struct Lines {
    std::array<std::uint64_t, kLines> across{};
    std::array<std::uint64_t, kLines> down{};
    std::array<std::uint64_t, kLines> block{};
    std::array<std::uint64_t, kLines> free{};
    std::array<std::uint64_t, kLines> free_rev{};

    void Set(int line, int p, int letter, int dir);
    LineBits Line(int line, int own_dir, int other_dir) const;
    const std::array<std::uint64_t, kLines>& OfDir(int dir) const {
      return dir == kDirAcross ? across : down;
    }
  };

  Lines<kGridRows> rows_;
  Lines<kGridCols> cols_;
};

template <int kLines>
void LineMasks::Lines<kLines>::Set(int line, int p, int letter, int dir) {
  const auto put = [line](std::array<std::uint64_t, kLines>& bits, int at, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << at;
    bits[line] = on ? bits[line] | bit : bits[line] & ~bit;
  };
  put(across, p, dir == kDirAcross);
  put(down, p, dir == kDirDown);
  put(block, p, letter == kCellBlock);
  put(free, p, letter == kCellBlock || letter == kCellEmpty);
  put(free_rev, 63 - p, letter == kCellBlock || letter == kCellEmpty);
}

template <int kLines>
LineBits LineMasks::Lines<kLines>::Line(int line, int own_dir, int other_dir) const {
  const auto& own = OfDir(own_dir);
  const std::uint64_t beside = own[line - 1] | own[line + 1];
  return {~block[line] & (OfDir(other_dir)[line] | ~beside), free[line], free_rev[line]};
}

}  // namespace lexivane::layout
