#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/layout_list_maker.h"
#include "tests/engine/layout_test_support.h"

namespace lexivane {
namespace {

struct Entry {
  int x;
  int y;
  bool down;
  std::string word;
};

bool IsLetter(int cell) { return cell != kCellEmpty && cell != kCellBlock; }

std::vector<std::pair<int, int>> StartCells() {
  std::vector<std::pair<int, int>> starts;
  for (int y = 1; y <= LayoutRows(); ++y) {
    for (int x = 1; x <= LayoutCols(); ++x) {
      if (PuzStartGrid[x][y] == kCellBlock) starts.emplace_back(x, y);
    }
  }
  return starts;
}

// The entries of the numbering, each at the start cell its number names.
std::vector<Entry> NumberedEntries() {
  PuzNumberWords();
  const auto starts = StartCells();
  EXPECT_EQ(static_cast<int>(starts.size()), PuzClueNumber);
  std::vector<Entry> entries;
  auto add = [&](int number, int word, bool down) {
    if (number < 1 || number > static_cast<int>(starts.size())) {
      ADD_FAILURE() << "clue number " << number << " names no start cell";
      return;
    }
    entries.push_back({starts[number - 1].first, starts[number - 1].second, down,
                       PuzPlacedWords.at(word)});
  };
  for (int k = 1; k <= PuzAcrossCount; ++k) add(PuzAcrossNum[k], PuzAcrossWord[k], false);
  for (int k = 1; k <= PuzDownCount; ++k) add(PuzDownNum[k], PuzDownWord[k], true);
  return entries;
}

// What every fill leaves: letters only inside the puzzle and each with a
// direction; every placed word numbered, reading back from its start cell,
// closed by blocks; words crossing only in cells marked as crossings; no
// start cell without its word.
void CheckFill(bool trimmed) {
  const int cols = LayoutCols();
  const int rows = LayoutRows();
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      const bool inside = x >= 1 && x <= cols && y >= 1 && y <= rows;
      const bool letter = IsLetter(PuzLetterGrid[x][y]);
      ASSERT_EQ(letter, inside && PuzDirGrid[x][y] != 0) << "cell " << x << "," << y;
      if (trimmed && x <= cols + 1 && y <= rows + 1) {
        ASSERT_NE(PuzLetterGrid[x][y], kCellEmpty) << "cell " << x << "," << y;
      }
    }
  }
  ASSERT_EQ(static_cast<int>(PuzPlacedWords.size()) - 1, PuzPlacedCount);
  const auto entries = NumberedEntries();
  for (int i = 1; i <= PuzPlacedCount; ++i) {
    ASSERT_EQ(PuzWordNumbered[i], 1) << "placed word " << PuzPlacedWords[i] << " has no entry";
  }
  TPuzGrid across{};
  TPuzGrid down{};
  std::set<std::pair<int, int>> used_starts;
  for (const Entry& e : entries) {
    const int dx = e.down ? 0 : 1;
    const int dy = e.down ? 1 : 0;
    const int len = static_cast<int>(e.word.size());
    ASSERT_EQ(PuzLetterGrid[e.x - dx][e.y - dy], kCellBlock) << "before " << e.word;
    ASSERT_EQ(PuzLetterGrid[e.x + dx * len][e.y + dy * len], kCellBlock) << "after " << e.word;
    for (int j = 0; j < len; ++j) {
      const int x = e.x + dx * j;
      const int y = e.y + dy * j;
      ASSERT_EQ(PuzLetterGrid[x][y], static_cast<unsigned char>(e.word[j])) << e.word;
      ++(e.down ? down : across)[x][y];
    }
    used_starts.emplace(e.x, e.y);
  }
  ASSERT_EQ(used_starts.size(), StartCells().size()) << "a start cell without its word";
  for (int x = 1; x <= cols; ++x) {
    for (int y = 1; y <= rows; ++y) {
      if (!IsLetter(PuzLetterGrid[x][y])) continue;
      const int a = across[x][y];
      const int d = down[x][y];
      const int expected = a == 1 && d == 0 ? kDirAcross : a == 0 && d == 1 ? kDirDown
                           : a == 1 && d == 1 ? kDirBoth : -1;
      ASSERT_EQ(PuzDirGrid[x][y], expected) << "cell " << x << "," << y << " across " << a
                                            << " down " << d;
    }
  }
}

// The used rectangle holds every letter and has a letter on each edge.
void CheckRectangle() {
  bool left = false, right = false, top = false, bottom = false;
  for (int x = 1; x <= LayoutCols(); ++x) {
    for (int y = 1; y <= LayoutRows(); ++y) {
      if (!IsLetter(PuzLetterGrid[x][y])) continue;
      ASSERT_TRUE(x >= PuzLeft && x <= PuzRight && y >= PuzTop && y <= PuzBottom);
      left |= x == PuzLeft;
      right |= x == PuzRight;
      top |= y == PuzTop;
      bottom |= y == PuzBottom;
    }
  }
  EXPECT_TRUE(left && right && top && bottom);
}

std::vector<std::string> NewWords(test::ListMaker& maker) {
  std::vector<std::string> words;
  for (const auto& word : maker.Words(maker.Between(1, 25))) {
    if (std::find(PuzPlacedWords.begin() + 1, PuzPlacedWords.end(), word) == PuzPlacedWords.end()) {
      words.push_back(word);
    }
  }
  return words;
}

TEST(LayoutInvariants, HoldAfterEveryBuildAndAddition) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("list " + std::to_string(seed));
    test::ListMaker maker(seed);
    test::ResetLayout(maker.Between(3, 30), maker.Between(3, 20));
    test::SetWords(maker.Words(maker.Between(2, 60)));
    PuzSearchLayouts();
    for (int k = 1; k <= std::min(PuzCandCount, 3); ++k) {
      test::BuildCandidate(k);
      ASSERT_EQ(PuzPlacedCount, PuzCandScore[k]);
      ASSERT_NO_FATAL_FAILURE(CheckFill(false));
      PuzTrimGrid();
      ASSERT_NO_FATAL_FAILURE(CheckFill(true));
      ASSERT_NO_FATAL_FAILURE(CheckRectangle());
    }
    if (PuzCandCount == 0) continue;
    const auto before = PuzLetterGrid;
    const int placed_before = PuzPlacedCount;
    test::SetWords(NewWords(maker));
    PuzAddWords();
    ASSERT_NO_FATAL_FAILURE(CheckFill(false));
    for (int x = 1; x <= LayoutCols(); ++x) {
      for (int y = 1; y <= LayoutRows(); ++y) {
        if (IsLetter(before[x][y])) {
          ASSERT_EQ(PuzLetterGrid[x][y], before[x][y]);
        }
      }
    }
    ASSERT_GE(PuzPlacedCount, placed_before);
    PuzTrimGrid();
    ASSERT_NO_FATAL_FAILURE(CheckFill(true));
    ASSERT_NO_FATAL_FAILURE(CheckRectangle());
  }
}

struct Outcome {
  std::vector<int> candidates;
  std::vector<TPuzGrid> grids;
  std::vector<StringList> placed;

  bool operator==(const Outcome&) const = default;
};

// The literal scan tries every cell with every word on every pass, one
// start cell after the other; the fast one on one thread or on several.
enum class Path { kLiteral, kOneThread, kThreads };

struct GridAndList {
  int cols;
  int rows;
  int words;
};

struct ListKind {
  const GridAndList* size = nullptr;
  std::string_view letters = test::kLetters;
};

Outcome LayOut(std::uint32_t seed, Path path, const ListKind& kind) {
  layout::SkipUnchangedCells = path != Path::kLiteral;
  layout::SearchThreads = path == Path::kThreads ? 4 : 1;
  const GridAndList* size = kind.size;
  test::ListMaker maker(seed, kind.letters);
  const int cols = maker.Between(3, 20);
  const int rows = maker.Between(3, 15);
  test::ResetLayout(size ? size->cols : cols, size ? size->rows : rows);
  test::SetWords(maker.Words(size ? size->words : maker.Between(2, 40)));
  Outcome outcome;
  PuzSearchLayouts();
  for (int k = 1; k <= kMaxCandidates; ++k) {
    outcome.candidates.insert(outcome.candidates.end(),
                              {PuzCandCol[k], PuzCandRow[k], PuzCandScore[k]});
  }
  // What the search leaves on the shared grids: the last start cell tried.
  for (const TPuzGrid* grid : {&PuzLetterGrid, &PuzStartGrid, &PuzDirGrid, &PuzCrossGrid}) {
    outcome.grids.push_back(*grid);
  }
  for (int k = 1; k <= std::min(PuzCandCount, 2); ++k) {
    test::BuildCandidate(k);
    PuzTrimGrid();
    test::SetWords(NewWords(maker));
    PuzAddWords();
    for (const TPuzGrid* grid : {&PuzLetterGrid, &PuzStartGrid, &PuzDirGrid, &PuzCrossGrid}) {
      outcome.grids.push_back(*grid);
    }
    outcome.placed.push_back(PuzPlacedWords);
  }
  layout::SkipUnchangedCells = true;
  layout::SearchThreads = 0;
  return outcome;
}

void ExpectSameAsLiteral(std::uint32_t seed, const ListKind& kind = {}) {
  SCOPED_TRACE("list " + std::to_string(seed));
  const Outcome literal = LayOut(seed, Path::kLiteral, kind);
  for (const Path path : {Path::kOneThread, Path::kThreads}) {
    const Outcome fast = LayOut(seed, path, kind);
    EXPECT_EQ(fast.candidates, literal.candidates);
    EXPECT_TRUE(fast.grids == literal.grids);
    EXPECT_EQ(fast.placed, literal.placed);
  }
}

// The scan passes over cells whose attempts cannot have changed and words
// that cannot go through a cell, and the search scores start cells on
// threads; trying every cell with every word on every pass, one start cell
// after the other, must give the very same layouts.
TEST(LayoutInvariants, ScanThatTriesEveryCellLaysOutTheSame) {
  for (std::uint32_t seed = 100; seed < 140; ++seed) ExpectSameAsLiteral(seed);
}

TEST(LayoutInvariants, LargestGridLaysOutTheSameAsTheLiteralScan) {
  const GridAndList largest{36, 20, 28};
  ExpectSameAsLiteral(200, {&largest});
}

// Lines of one or two cells, the rows past 20 and long lists.
TEST(LayoutInvariants, ThinAndTallGridsLayOutTheSame) {
  const GridAndList shapes[] = {{1, 25, 12}, {2, 20, 20}, {36, 1, 15},
                                {30, 2, 25}, {36, 25, 30}, {12, 24, 60}};
  std::uint32_t seed = 500;
  for (const GridAndList& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.cols) + "x" + std::to_string(shape.rows));
    ExpectSameAsLiteral(seed++, {&shape});
  }
}

struct Fill {
  std::vector<TPuzGrid> grids;
  int placed = 0;
  StringList words;

  bool operator==(const Fill&) const = default;
};

Fill FillNow(bool literal, void (*fill)()) {
  layout::SkipUnchangedCells = !literal;
  PuzPlacedWords.clear();
  PuzPlacedClues.clear();
  fill();
  layout::SkipUnchangedCells = true;
  Fill done{{}, PuzPlacedCount, PuzPlacedWords};
  for (const TPuzGrid* grid : {&PuzLetterGrid, &PuzStartGrid, &PuzDirGrid, &PuzCrossGrid}) {
    done.grids.push_back(*grid);
  }
  return done;
}

// A whole search of the largest list on the largest grid takes the literal
// scan many seconds: the fills of a few start cells, and a build, show it.
TEST(LayoutInvariants, LargestListFillsTheSameAsTheLiteralScan) {
  test::ListMaker maker(400);
  test::ResetLayout(36, 20);
  test::SetWords(maker.Words(kMaxWords - 2));
  for (int i = 1; i <= ActWordCount; ++i) layout::LoadWord(i, ActWordList[i]);
  for (const auto& [col, row] : {std::pair{12, 1}, {20, 10}, {36, 20}, {30, 4}}) {
    SCOPED_TRACE("start cell " + std::to_string(col) + "," + std::to_string(row));
    CWPStartCol = col;
    CWPStartRow = row;
    const Fill literal = FillNow(true, PuzTestLayout);
    EXPECT_GT(literal.placed, 40);
    EXPECT_TRUE(FillNow(false, PuzTestLayout) == literal);
  }
  PuzCandIndex = 1;
  PuzCandScore[1] = 1;  // a layout shown, so the build goes ahead
  const Fill literal = FillNow(true, PuzBuildLayout);
  EXPECT_GT(literal.words.size(), 40u);
  EXPECT_TRUE(FillNow(false, PuzBuildLayout) == literal);
}

// A blank or a "#" in a word is written into the grid like any letter, where
// the scan reads them as an empty or a blocked cell.
TEST(LayoutInvariants, WordsHoldingBlanksAndHashesLayOutTheSame) {
  for (std::uint32_t seed = 300; seed < 316; ++seed) {
    ExpectSameAsLiteral(seed, {nullptr, "EEEAAARRIIOOTTNS #"});
  }
}

}  // namespace
}  // namespace lexivane
