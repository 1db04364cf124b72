#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/layout_fill_context.h"
#include "engine/puzzle_grid.h"

namespace lexivane::layout {

// The fills of a search's start cells as the printed puzzle shows each once
// trimmed: the letters, word starts and directions of the used rectangle,
// wherever that rectangle lies in the grid. Two start cells whose fills
// differ only in where they lie make the same puzzle.
class TrimmedLayouts {
 public:
  // Room for the fills of "cells" start cells; the words are 1..words of
  // PuzWordLetters, of the given lengths, loaded for the search.
  TrimmedLayouts(std::size_t cells, const WordLengths& lengths, int words);

  // Keeps fill n as its test fill left it. Different fills may be kept on
  // different threads at once.
  void Take(std::size_t n, const FillContext& f);

  bool Same(std::size_t a, std::size_t b) const;

 private:
  static constexpr int kMaxCells = (kGridCols - 2) * (kGridRows - 2);
  static constexpr std::size_t kMaxValues = 1 + kMaxCells;

  // A fill is kept as a set of numbers, in no order; the sum of their
  // mixes tells most different sets apart at once.
  struct Kept {
    std::uint64_t hash = 0;
    int count = 0;
  };

  int TakePlacements(const FillContext& f, std::uint32_t* values) const;
  static int TakeCells(const FillContext& f, std::uint32_t* values);

  // A letter the printed puzzle cannot tell from an empty cell or a block
  // ("#" in "C#"): then the placed words no longer tell the puzzle, and the
  // cells themselves are kept.
  bool by_cells_ = false;
  // Words with the same letters make the same puzzle: each word's first
  // such word.
  std::array<std::int16_t, kMaxWords + 1> same_word_{};
  std::size_t cells_ = 0;
  std::size_t room_ = 0;  // values per fill
  std::unique_ptr<std::uint32_t[]> values_;
  std::unique_ptr<Kept[]> kept_;
};

}  // namespace lexivane::layout
