#pragma once

#include <array>
#include <cstdint>

#include "engine/layout_fill_context.h"
#include "engine/puzzle_grid.h"

namespace lexivane::layout {

// A fill as the printed puzzle shows it once trimmed: the letters, word
// starts and directions of the used rectangle, wherever that rectangle lies
// in the grid. Two start cells whose fills differ only in where they lie
// make the same puzzle.
class TrimmedLayout {
 public:
  // Takes the fill as it stands.
  void Take(const FillContext& f);

  bool operator==(const TrimmedLayout& other) const;

 private:
  static constexpr int kMaxCells = (kGridCols - 2) * (kGridRows - 2);

  std::uint64_t hash_ = 0;  // tells most different layouts apart at once
  int width_ = 0;
  int height_ = 0;
  std::array<std::uint16_t, kMaxCells> cells_{};
};

}  // namespace lexivane::layout
