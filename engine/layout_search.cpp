#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/layout_internal.h"
#include "engine/layout_start_scores.h"
#include "engine/layout_trimmed.h"

namespace lexivane {
namespace {

// The search never leaves a stop request behind, also when it ends by an
// error.
struct SearchEnd {
  ~SearchEnd() {
    StopRequested = 0;
    PuzCandIndex = 1;
  }
};

// The trimmed layout of every start cell the running search has tried, by
// start cell: column by column from the first start column, row by row.
class TriedLayouts {
 public:
  TriedLayouts(int first_col, int rows, std::size_t cells, const layout::WordLengths& lengths,
               int words)
      : first_col_(first_col), rows_(rows), layouts_(cells, lengths, words) {}

  layout::TrimmedLayouts& All() { return layouts_; }
  bool Same(int col, int row, int other_col, int other_row) const {
    return layouts_.Same(Index(col, row), Index(other_col, other_row));
  }

 private:
  std::size_t Index(int col, int row) const {
    return static_cast<std::size_t>((col - first_col_) * rows_ + row - 1);
  }

  int first_col_;
  int rows_;
  layout::TrimmedLayouts layouts_;
};

// Set while a search runs: outside one, the candidate slots carry no layouts.
const TriedLayouts* search_layouts = nullptr;

class SearchLayoutsScope {
 public:
  explicit SearchLayoutsScope(const TriedLayouts& layouts) { search_layouts = &layouts; }
  ~SearchLayoutsScope() { search_layouts = nullptr; }
  SearchLayoutsScope(const SearchLayoutsScope&) = delete;
  SearchLayoutsScope& operator=(const SearchLayoutsScope&) = delete;
};

void EmptySlot(int slot) {
  PuzCandCol[slot] = 0;
  PuzCandRow[slot] = 0;
  PuzCandScore[slot] = 0;
}

// A later slot makes slot i redundant when it is the same start cell, or the
// neighbouring start in the same row with the same score.
bool LaterSlotRepeats(int i, int last) {
  for (int j = i + 1; j <= last; ++j) {
    if (PuzCandScore[j] <= 0 || PuzCandRow[j] != PuzCandRow[i]) continue;
    const int step = std::abs(PuzCandCol[j] - PuzCandCol[i]);
    if (step == 0 || (step == 1 && PuzCandScore[j] == PuzCandScore[i])) {
      return true;
    }
  }
  return false;
}

// Two start cells can make the same puzzle once trimmed: only the first
// slot holding it is kept. One puzzle has one score.
bool EarlierSlotHasLayout(int i) {
  for (int j = 1; j < i; ++j) {
    if (PuzCandScore[j] == PuzCandScore[i] &&
        search_layouts->Same(PuzCandCol[i], PuzCandRow[i], PuzCandCol[j], PuzCandRow[j])) {
      return true;
    }
  }
  return false;
}

void SwapSlots(int i, int j) {
  std::swap(PuzCandCol[i], PuzCandCol[j]);
  std::swap(PuzCandRow[i], PuzCandRow[j]);
  std::swap(PuzCandScore[i], PuzCandScore[j]);
}

// The start cells from the first start column on, column by column.
std::vector<layout::StartCell> StartCells(int first_col, int cols, int rows) {
  std::vector<layout::StartCell> cells;
  for (int col = first_col; col <= cols; ++col) {
    for (int row = 1; row <= rows; ++row) cells.push_back({col, row});
  }
  return cells;
}

// A thread takes about as long to start as the test fills of a few start
// cells with a thousand words between them: a small search stays on one.
int ThreadsFor(std::size_t cells, int words) {
  if (!layout::SkipUnchangedCells) return 1;
  constexpr long kWorkPerThread = 1000;
  const long work = static_cast<long>(cells) * std::max(words, 1);
  return static_cast<int>(std::clamp<long>(work / kWorkPerThread, 1, layout::SearchThreadCount()));
}

// The test fill of the start cell (CWPStartCol, CWPStartRow) on the shared
// tables, kept as trimmed layout n when asked for.
void TestLayoutHere(const layout::WordLengths& lengths, const layout::LetterIndex& index,
                    layout::TrimmedLayouts* trimmed = nullptr, std::size_t n = 0) {
  layout::SharedFill shared;
  shared.fill.search_index = &index;
  layout::TestLayout(shared.fill, lengths, CWPStartCol, CWPStartRow);
  if (trimmed != nullptr) trimmed->Take(n, shared.fill);
  // The index ends with the search.
  shared.fill.search_index = nullptr;
  shared.fill.index = nullptr;
}

int FirstStartColumn(int cols) {
  const int words = layout::SearchWordCount();
  for (int i = 1; i <= words; ++i) {
    if (PuzWordLen[i] <= cols) return PuzWordLen[i];
  }
  return 1;
}

}  // namespace

void PuzPruneCandidates() {
  const int last = std::min(PuzCandIndex, kMaxCandidateSlots);
  for (int i = 1; i <= last; ++i) {
    if (PuzCandScore[i] > 0 && LaterSlotRepeats(i, last)) EmptySlot(i);
  }
  if (search_layouts != nullptr) {
    for (int i = 2; i <= last; ++i) {
      if (PuzCandScore[i] > 0 && EarlierSlotHasLayout(i)) EmptySlot(i);
    }
  }
  // Among equal scores this exchange order decides which layout comes first.
  for (int i = 1; i <= last - 1; ++i) {
    for (int j = i; j <= last; ++j) {
      if (PuzCandScore[i] < PuzCandScore[j]) SwapSlots(i, j);
    }
  }
  if (PuzCandScore[kMaxCandidates] == layout::SearchWordCount()) {
    StopRequested = 1;
  }
}

void PuzPickBestCandidate() {
  PuzPruneCandidates();
  const int last = std::min(PuzCandIndex, kMaxCandidateSlots);
  PuzCandCount = 0;
  for (int i = 1; i <= last; ++i) {
    if (PuzCandScore[i] > 0) ++PuzCandCount;
  }
  PuzCandIndex = 1;
  CWPStartCol = PuzCandCol[1];
  CWPStartRow = PuzCandRow[1];
  PuzPlacedCount = PuzCandScore[1];
}

void PuzSearchLayouts() {
  SearchEnd search_end;
  PuzCandCol.fill(0);
  PuzCandRow.fill(0);
  PuzCandScore.fill(0);
  const int cols = LayoutCols();
  const int rows = LayoutRows();
  PuzMaxWordLen = std::max(cols, rows);
  PuzPlacedCount = 0;
  PuzWordLen.fill(0);
  layout::ClearWordLetters();
  const int words = layout::SearchWordCount();
  for (int i = 1; i <= words; ++i) layout::LoadWord(i, ActWordList.at(i));
  CWPStartCol = 1;
  CWPStartRow = 1;
  PuzCandIndex = 0;
  PuzCandCount = 0;
  CWPStartCol = FirstStartColumn(cols);
  PuzFinalBuild = 0;
  StopRequested = 0;
  const layout::WordLengths lengths = PuzWordLen;
  layout::LetterIndex index;
  index.Build(lengths, PuzWordLetters, words);
  std::vector<layout::StartCell> cells = StartCells(CWPStartCol, cols, rows);
  TriedLayouts tried(CWPStartCol, rows, cells.size(), lengths, words);
  const SearchLayoutsScope layouts_scope(tried);
  const int threads = ThreadsFor(cells.size(), words);
  std::optional<layout::StartCellScores> scores;
  if (threads > 1) {
    scores.emplace(std::move(cells), lengths, index, cols, rows, threads, tried.All());
  }
  for (std::size_t n = 0;; ++n) {
    if (scores) {
      PuzPlacedCount = scores->Score(n);
    } else {
      TestLayoutHere(lengths, index, &tried.All(), n);
    }
    ++PuzCandIndex;
    PuzCandCol[PuzCandIndex] = CWPStartCol;
    PuzCandRow[PuzCandIndex] = CWPStartRow;
    PuzCandScore[PuzCandIndex] = PuzPlacedCount;
    if (CWPStartRow == rows) {
      PuzPruneCandidates();
      // The next column's start cells overwrite everything behind the best.
      PuzCandIndex = std::min(PuzCandIndex, kMaxCandidates);
    }
    if (StopRequested == 1 || (CWPStartCol == cols && CWPStartRow == rows)) {
      // The shared grids end holding the fill of the last start cell tried.
      if (scores) TestLayoutHere(lengths, index);
      PuzPickBestCandidate();
      break;
    }
    if (++CWPStartRow > rows) {
      ++CWPStartCol;
      CWPStartRow = 1;
    }
  }
}

}  // namespace lexivane
