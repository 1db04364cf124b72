/*
 * Checks how a word list is laid into the shared puzzle grids from one start cell: which words go
 * in, where, in which pass order, and what the letter, start and direction grids and the placed
 * lists hold afterwards. Most tests search and build at a chosen start cell. Others call
 * PuzSearchLayouts, PuzTestLayout and PuzBuildLayout directly, clearing the placed lists first.
 * Parameterised cases check that a build without a shown candidate changes nothing, and that
 * out-of-range grid sizes are clamped.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/layout_test_support.h"

namespace lexivane {
namespace {

using test::Picture;
using test::PlacedWords;
using Rows = std::vector<std::string>;

class FillTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetLayout(20, 15); }
};

TEST_F(FillTest, CatAcrossAndToeDownFromTheThirdColumnOfTheFirstRow) {
  test::SetWords({"CAT", "TOE"});
  // Start cell (3, 1) takes CAT's last letter, so CAT runs over columns 1..3 with blocks at
  // columns 0 and 4, and TOE goes down from the shared T.
  test::SearchAndBuildAt(3, 1);
  EXPECT_EQ(Picture(0, 0, 5, 5), (Rows{"...#..",  //
                                       "#CAT#.",  //
                                       "...O..",  //
                                       "...E..",  //
                                       "...#..",  //
                                       "......"}));
  EXPECT_EQ(PuzDirGrid[3][1], kDirBoth);
  EXPECT_EQ(PuzStartGrid[1][1], kCellBlock);
  EXPECT_EQ(PuzStartGrid[3][1], kCellBlock);
  EXPECT_EQ(PuzPlacedCount, 2);
  // Index 0 of both placed lists is an empty entry, so word k sits at index k and each list is one
  // longer than PuzPlacedCount.
  EXPECT_EQ(PuzPlacedWords, (StringList{"", "CAT", "TOE"}));
  EXPECT_EQ(PuzPlacedClues, (StringList{"", "clue of CAT", "clue of TOE"}));
}

TEST_F(FillTest, ToeHasNoRoomBelowTheFourteenthRow) {
  test::SetWords({"CAT", "TOE"});
  // CAT takes row 14; TOE down from its T would need rows 14..16, but the grid has only 15 rows.
  test::SearchAndBuildAt(3, 14);
  EXPECT_EQ(PuzPlacedCount, 1);
  EXPECT_EQ(PlacedWords(), Rows{"CAT"});
  // Placing a word sets its length to 0, so a length still at 3 shows TOE was never placed.
  EXPECT_EQ(PuzWordLen[2], 3);  // still waiting
}

TEST_F(FillTest, FirstWordEndsInTheStartColumn) {
  test::SetWords({"FROG", "CAT"});
  test::SearchAndBuildAt(10, 6);
  // FROG's G lands on start column 10, so FROG runs from column 7, with blocks at 6 and 11.
  EXPECT_EQ(Picture(6, 6, 11, 6), Rows{"#FROG#"});
}

// Worked by hand through the scan: every pass starts again at the top left,
// so TEA (word 3) goes in before NEST (word 2), whose cell comes later.
TEST_F(FillTest, ScanPlacesOneWordPerPassInReadingOrderOfTheCells) {
  test::ResetLayout(10, 8);
  test::SetWords({"TRAIN", "NEST", "TEA", "ANT", "SET"});
  // TRAIN takes row 2, columns 1..5. The next passes find TEA down from the T at (1, 2), ANT down
  // from the A at (3, 2), NEST down from the N at (5, 2), and SET across from NEST's S at (5, 4).
  test::SearchAndBuildAt(5, 2);
  EXPECT_EQ(Picture(0, 0, 9, 7), (Rows{"..........",  //
                                       ".#.#.#....",  //
                                       "#TRAIN#...",  //
                                       ".E.N.E....",  //
                                       ".A.T#SET#.",  //
                                       ".#.#.T....",  //
                                       ".....#....",  //
                                       ".........."}));
  EXPECT_EQ(PlacedWords(), (Rows{"TRAIN", "TEA", "ANT", "NEST", "SET"}));
  EXPECT_EQ(PuzDirGrid[5][4], kDirBoth);
  EXPECT_EQ(PuzDirGrid[6][4], kDirAcross);
  EXPECT_EQ(PuzDirGrid[5][5], kDirDown);
}

TEST_F(FillTest, PassThatPlacesNothingEndsTheFill) {
  test::SetWords({"CAT", "DOG", "EMU"});
  // DOG and EMU share no letter with CAT, so the second pass places nothing and both keep their
  // lengths.
  test::SearchAndBuildAt(3, 3);
  EXPECT_EQ(PlacedWords(), Rows{"CAT"});
  EXPECT_EQ(PuzWordLen[2], 3);
  EXPECT_EQ(PuzWordLen[3], 3);
}

TEST_F(FillTest, WordsThatCannotFitStayOut) {
  const std::string long31(31, 'A');
  const std::string wide21 = "ABCDEFGHIJKLMNOPQRSTE";
  // A single letter never fits, and the 31- and 21-letter words are longer than both sides of the
  // 20 by 15 grid, so only CAT, ATE and TOE can go in.
  test::SetWords({"A", long31, wide21, "CAT", "TOE", "ATE"});
  test::SearchAndBuildAt(20, 1);
  EXPECT_EQ(PlacedWords(), (Rows{"CAT", "ATE", "TOE"}));
}

TEST_F(FillTest, TooWideFirstWordLeavesTheStartToTheFirstThatFits) {
  test::SetWords({"ABCDEFGHIJKLMNOPQRSTU", "DOG", "GOAT"});
  // The build runs on the start cell and candidate the search left set. The 21-letter word cannot
  // take the start, so DOG takes it with its last letter G.
  PuzSearchLayouts();
  PuzPlacedWords.clear();
  PuzPlacedClues.clear();
  PuzBuildLayout();
  ASSERT_GE(PlacedWords().size(), 1u);
  EXPECT_EQ(PlacedWords()[0], "DOG");
  EXPECT_EQ(PuzLetterGrid[CWPStartCol][CWPStartRow], 'G');
}

TEST_F(FillTest, BuildPlacesWhatTheTestFillCounted) {
  test::SetWords({"PLANET", "ORBIT", "COMET", "STAR", "MOON", "TIDE", "NOVA", "EARTH"});
  PuzSearchLayouts();
  ASSERT_GT(PuzCandCount, 1);
  for (int k = 1; k <= PuzCandCount; ++k) {
    CWPStartCol = PuzCandCol[k];
    CWPStartRow = PuzCandRow[k];
    PuzCandIndex = k;
    PuzTestLayout();
    // Snapshot of the test fill's letters, compared with the build's letters below.
    const auto tested = PuzLetterGrid;
    PuzPlacedWords.clear();
    PuzPlacedClues.clear();
    PuzBuildLayout();
    EXPECT_EQ(PuzPlacedCount, PuzCandScore[k]) << "candidate " << k;
    EXPECT_EQ(static_cast<int>(PuzPlacedWords.size()) - 1, PuzCandScore[k]);
    EXPECT_TRUE(PuzLetterGrid == tested) << "candidate " << k;
  }
}

struct GuardCase {
  const char* name;
  int start_col;
  int start_row;
  int cand_index;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class BuildGuardTest : public FillTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(BuildGuardTest, BuildWithoutAShownCandidateChangesNothing) {
  test::SetWords({"CAT", "TOE"});
  // A real layout is built first, so any write by the guarded build would show as a change to
  // these letters.
  test::SearchAndBuildAt(3, 1);
  const auto letters = PuzLetterGrid;
  const GuardCase& c = GetParam();
  // A zero score on candidate 5 gives the CandidateWithoutScore case a candidate that was never
  // shown.
  PuzCandScore[5] = 0;
  CWPStartCol = c.start_col;
  CWPStartRow = c.start_row;
  PuzCandIndex = c.cand_index;
  PuzPlacedWords.clear();
  PuzPlacedClues.clear();
  PuzBuildLayout();
  EXPECT_TRUE(PuzLetterGrid == letters);
  EXPECT_TRUE(PuzPlacedWords.empty());
  EXPECT_EQ(PuzPlacedCount, 2);
}

// Each case breaks one guard: a start on border column or row 0, a zero-score candidate, a start
// past the 20 by 15 grid, a negative column, or candidate index 500 past the table.
INSTANTIATE_TEST_SUITE_P(Cases, BuildGuardTest,
                         ::testing::Values(GuardCase{"NoStartColumn", 0, 5, 1},
                                           GuardCase{"NoStartRow", 7, 0, 1},
                                           GuardCase{"CandidateWithoutScore", 7, 5, 5},
                                           GuardCase{"StartColumnPastTheGrid", 30, 5, 1},
                                           GuardCase{"StartRowPastTheGrid", 7, 20, 1},
                                           GuardCase{"NegativeStart", -4, 5, 1},
                                           GuardCase{"CandidatePastTheTable", 7, 5, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

// Words 203 on are left out of the tables: here they are the only ones that
// could be placed.
TEST_F(FillTest, WordsPastTheTableAreLeftOut) {
  // kMaxWords copies of a one-letter word fill every slot of the table with words that never fit.
  std::vector<std::string> words(kMaxWords, "Z");
  words.insert(words.end(), {"CAT", "TOE", "EAR"});
  test::SetWords(words);
  PuzSearchLayouts();
  EXPECT_EQ(PuzCandCount, 0);
  PuzPlacedWords.clear();
  PuzBuildLayout();
  EXPECT_TRUE(PuzPlacedWords.empty());
}

TEST_F(FillTest, ManyMoreWordsThanTheTableHoldsFillWithinIt) {
  test::ResetLayout(12, 10);
  std::vector<std::string> words;
  for (int i = 0; i < 300; ++i) {
    // i % 5 picks the first letter and i / 5 % 5 the second, so i = 7 gives "CB"; the 25 pairs
    // each repeat 12 times over the 300 words.
    words.push_back(std::string{static_cast<char>('A' + i % 5), static_cast<char>('A' + i / 5 % 5)});
  }
  test::SetWords(words);
  PuzSearchLayouts();
  PuzPlacedWords.clear();
  PuzPlacedClues.clear();
  PuzBuildLayout();
  EXPECT_GT(PuzPlacedCount, 2);
  EXPECT_LE(PuzPlacedCount, kMaxWords);
  EXPECT_EQ(static_cast<int>(PuzPlacedWords.size()) - 1, PuzPlacedCount);
}

struct SizeCase {
  int cols;
  int rows;
  int used_cols;
  int used_rows;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.cols << "x" << c.rows; }

class GridSizeTest : public FillTest, public ::testing::WithParamInterface<SizeCase> {};

// A grid size from an edited settings file is brought into the grids' room.
// A layout built before, as an earlier test may leave one, must not show
// through: the reset starts from a known state.
TEST_P(GridSizeTest, SizeOutsideTheGridsRoomStaysInsideIt) {
  const SizeCase& c = GetParam();
  test::SetWords({"CATERPILLAR", "TERMITE"});
  test::SearchAndBuildAt(3, 3);
  PuzTrimGrid();
  PuzNumberWords();
  // The cases show the size clamped to at most 36 columns and 25 rows, with 0 and negative sizes
  // raised to 1.
  test::ResetLayout(c.cols, c.rows);
  EXPECT_EQ(LayoutCols(), c.used_cols);
  EXPECT_EQ(LayoutRows(), c.used_rows);
  test::SetWords({"CATERPILLARS", "SNAIL", "LADYBIRD", "ANT", "BEETLE", "TERMITE"});
  PuzSearchLayouts();
  PuzPlacedWords.clear();
  PuzPlacedClues.clear();
  PuzBuildLayout();
  PuzTrimGrid();
  PuzNumberWords();
  EXPECT_LE(PuzRight, c.used_cols);
  EXPECT_LE(PuzBottom, c.used_rows);
  for (int x = c.used_cols + 1; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) EXPECT_EQ(PuzDirGrid[x][y], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GridSizeTest,
                         ::testing::Values(SizeCase{99, 99, 36, 25}, SizeCase{37, 26, 36, 25},
                                           SizeCase{0, 0, 1, 1}, SizeCase{-5, 12, 1, 12},
                                           SizeCase{12, -7, 12, 1}),
                         [](const auto& info) {
                           auto number = [](int n) {
                             // googletest names may hold only letters, digits and underscores, so
                             // a minus sign is spelt "Minus", as in SizeMinus5x12.
                             return (n < 0 ? "Minus" : "") + std::to_string(n < 0 ? -n : n);
                           };
                           return "Size" + number(info.param.cols) + "x" + number(info.param.rows);
                         });

}  // namespace
}  // namespace lexivane
