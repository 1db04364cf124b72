/*
 * Scores start cells in parallel. The constructor marks every score kNotYet and starts threads - 1
 * workers; each takes the next untaken cell from an atomic counter, fills it on its own tables,
 * stores the trimmed layout, then publishes the score. Score(n) makes the asking thread work
 * through untaken cells itself, and waits only once none is left. The destructor sets stop_ and
 * joins, so workers end after their current fill.
 */
#include "engine/layout_start_scores.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

#include "engine/layout_internal.h"

namespace lexivane::layout {

int SearchThreads = 0;

int SearchThreadCount() {
  if (SearchThreads > 0) return SearchThreads;
  // hardware_concurrency may report 0, so at least one thread is returned.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

StartCellScores::StartCellScores(std::vector<StartCell> cells, const WordLengths& lengths,
                                 const LetterIndex& index, int cols, int rows, int threads,
                                 TrimmedLayouts& layouts)
    : cells_(std::move(cells)),
      lengths_(lengths),
      index_(index),
      cols_(cols),
      rows_(rows),
      layouts_(layouts),
      scores_(cells_.size()),
      own_(std::make_unique<OwnFill>()) {
  for (auto& score : scores_) score.store(kNotYet, std::memory_order_relaxed);
  Prepare(*own_);
  try {
    for (int t = 1; t < threads; ++t) threads_.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
    // Fewer threads only make the search slower: the asking one does the rest.
  }
}

StartCellScores::~StartCellScores() {
  stop_.store(true);
  for (auto& thread : threads_) thread.join();
}

void StartCellScores::Prepare(OwnFill& own) const {
  own.fill.cols = cols_;
  own.fill.rows = rows_;
  own.fill.search_index = &index_;
}

bool StartCellScores::ScoreNextCell(OwnFill& own) {
  const std::size_t n = next_.fetch_add(1);
  if (n >= cells_.size()) return false;
  TestLayout(own.fill, lengths_, cells_[n].col, cells_[n].row);
  layouts_.Take(n, own.fill);
  // The release store comes after Take, so a reader that acquires the score also sees the kept
  // layout.
  scores_[n].store(own.fill.placed_count, std::memory_order_release);
  scores_[n].notify_all();
  return true;
}

void StartCellScores::Work() {
  std::unique_ptr<OwnFill> own;
  try {
    own = std::make_unique<OwnFill>();
  } catch (const std::bad_alloc&) {
    return;  // the other threads take its cells
  }
  Prepare(*own);
  while (!stop_.load() && ScoreNextCell(*own)) {
  }
}

int StartCellScores::Score(std::size_t n) {
  for (;;) {
    const int score = scores_[n].load(std::memory_order_acquire);
    if (score != kNotYet) return score;
    // Every cell is taken, so another thread is filling cell n and will notify.
    if (!ScoreNextCell(*own_)) scores_[n].wait(kNotYet, std::memory_order_acquire);
  }
}

}  // namespace lexivane::layout
