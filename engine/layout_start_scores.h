#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/layout_fill_context.h"
#include "engine/layout_trimmed.h"

// The scores of the search's start cells, worked out on threads ahead of
// the search, which takes them one by one in its own order. Each thread
// fills on tables of its own; the shared ones are not touched.
namespace lexivane::layout {

struct StartCell {
  int col = 0;
  int row = 0;
};

class StartCellScores {
 public:
  // The test fills of "cells" for words of the given lengths, on a puzzle
  // of cols x rows, with "threads" threads in all (the asking one included).
  // The trimmed layout of cells[n] is kept as layout n, ready once its score is.
  StartCellScores(std::vector<StartCell> cells, const WordLengths& lengths,
                  const LetterIndex& index, int cols, int rows, int threads,
                  TrimmedLayouts& layouts);
  // Stops the threads after their current fill.
  ~StartCellScores();
  StartCellScores(const StartCellScores&) = delete;
  StartCellScores& operator=(const StartCellScores&) = delete;

  // The score of cells[n]; waits for it, or works it out while no thread has.
  int Score(std::size_t n);

 private:
  static constexpr int kNotYet = -1;

  void Prepare(OwnFill& own) const;
  // Takes the next cell nobody has taken; false when none is left.
  bool ScoreNextCell(OwnFill& own);
  void Work();

  const std::vector<StartCell> cells_;
  const WordLengths& lengths_;
  const LetterIndex& index_;
  const int cols_;
  const int rows_;
  TrimmedLayouts& layouts_;
  std::vector<std::atomic<int>> scores_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::unique_ptr<OwnFill> own_;  // the asking thread's tables
  std::vector<std::thread> threads_;
};

}  // namespace lexivane::layout
