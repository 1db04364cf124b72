/*
 * Checks trimming and numbering. Trimming turns every empty cell into a block and finds the
 * smallest rectangle around the letters. Numbering gives each start cell a number in reading order
 * and pairs it with recorded words as across and down entries. Tests build a small layout or write
 * letters by hand, then trim and number; neither step acts without a shown candidate that has a
 * score.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/layout_test_support.h"

namespace lexivane {
namespace {

using test::Picture;
using Rows = std::vector<std::string>;

class NumberingTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetLayout(20, 15); }

  static std::vector<int> Across() {
    std::vector<int> entries;
    for (int k = 1; k <= PuzAcrossCount; ++k) {
      entries.insert(entries.end(), {PuzAcrossNum[k], PuzAcrossWord[k]});
    }
    return entries;
  }

  static std::vector<int> Down() {
    std::vector<int> entries;
    for (int k = 1; k <= PuzDownCount; ++k) {
      entries.insert(entries.end(), {PuzDownNum[k], PuzDownWord[k]});
    }
    return entries;
  }

  // A hand-made grid as the only layout shown.
  static void ShowHandMadeGrid() {
    // Trim and numbering do nothing without a shown, scored candidate, so the hand-made grids get
    // one here.
    CWPStartCol = 1;
    CWPStartRow = 1;
    PuzCandIndex = 1;
    PuzCandScore[1] = 1;
  }
};

TEST_F(NumberingTest, CatAndToeTrimToTheirCornerAndTakeTwoNumbers) {
  test::SetWords({"CAT", "TOE"});
  test::SearchAndBuildAt(3, 1);
  PuzTrimGrid();
  EXPECT_EQ(PuzLeft, 1);
  EXPECT_EQ(PuzRight, 3);
  EXPECT_EQ(PuzTop, 1);
  EXPECT_EQ(PuzBottom, 3);
  // Trimming blocks every letterless cell across all 22 by 17 cells, the 20 by 15 grid and its
  // border, leaving only CAT and TOE.
  Rows expected(17, std::string(22, '#'));
  expected[1].replace(1, 3, "CAT");
  expected[2][3] = 'O';
  expected[3][3] = 'E';
  EXPECT_EQ(Picture(0, 0, 21, 16), expected);
  PuzNumberWords();
  EXPECT_EQ(PuzClueNumber, 2);
  EXPECT_EQ(Across(), (std::vector<int>{1, 1}));
  // CAT starts at (1, 1) and TOE at (3, 1), so reading order gives CAT number 1 and TOE number 2.
  EXPECT_EQ(Down(), (std::vector<int>{2, 2}));
  EXPECT_EQ(PuzWordNumbered[1], 1);
  EXPECT_EQ(PuzWordNumbered[2], 1);
}

TEST_F(NumberingTest, TrimmingTwiceGivesTheSameGridAndRectangle) {
  test::SetWords({"CAT", "TOE"});
  test::SearchAndBuildAt(3, 1);
  PuzTrimGrid();
  const auto grid = PuzLetterGrid;
  PuzTrimGrid();
  EXPECT_TRUE(PuzLetterGrid == grid);
  EXPECT_EQ(PuzRight, 3);
  EXPECT_EQ(PuzBottom, 3);
}

TEST_F(NumberingTest, RectangleHugsTheLettersOnEverySide) {
  ShowHandMadeGrid();
  PuzLetterGrid[4][7] = 'W';
  PuzLetterGrid[12][6] = 'E';
  PuzLetterGrid[8][5] = 'N';
  PuzLetterGrid[9][9] = 'S';
  PuzTrimGrid();
  // W fixes the left edge at 4, E the right at 12, N the top at 5 and S the bottom at 9.
  EXPECT_EQ(std::vector<int>({PuzLeft, PuzRight, PuzTop, PuzBottom}),
            std::vector<int>({4, 12, 5, 9}));
  PuzTrimGrid();
  EXPECT_EQ(std::vector<int>({PuzLeft, PuzRight, PuzTop, PuzBottom}),
            std::vector<int>({4, 12, 5, 9}));
}

TEST_F(NumberingTest, GridWithoutLettersStopsTheRectangleAtItsLimits) {
  ShowHandMadeGrid();
  PuzTrimGrid();
  // With no letter the right edge stays at 0, below the left edge of 1, so a column loop from
  // PuzLeft to PuzRight runs no times.
  EXPECT_EQ(std::vector<int>({PuzLeft, PuzRight, PuzTop, PuzBottom}),
            std::vector<int>({1, 0, 1, 1}));
}

TEST_F(NumberingTest, AcrossAndDownStartingInOneCellShareItsNumber) {
  test::SetWords({"CAT", "CUP"});
  test::SearchAndBuildAt(3, 1);
  ASSERT_EQ(PuzPlacedCount, 2);
  PuzTrimGrid();
  PuzNumberWords();
  // CAT across and CUP down both start at (1, 1), so one number serves both.
  EXPECT_EQ(PuzClueNumber, 1);
  EXPECT_EQ(Across(), (std::vector<int>{1, 1}));
  EXPECT_EQ(Down(), (std::vector<int>{1, 2}));
}

// TOP goes in first at column 1 (rows 3..5), then again at column 3
// (rows 1..3); the copy starting first in reading order takes the entry of
// the copy recorded first.
TEST_F(NumberingTest, CopiesOfOneWordTakeTheirEntriesInListOrder) {
  test::SetWords({"TAP", "TOP", "TOP"});
  test::SearchAndBuildAt(3, 3);
  EXPECT_EQ(Picture(0, 0, 4, 6), (Rows{"...#.",  //
                                       "...T.",  //
                                       ".#.O.",  //
                                       "#TAP#",  //
                                       ".O.#.",  //
                                       ".P...",  //
                                       ".#..."}));
  PuzTrimGrid();
  PuzNumberWords();
  EXPECT_EQ(PuzClueNumber, 2);
  EXPECT_EQ(Across(), (std::vector<int>{2, 1}));
  // TAP is word 1 under number 2; down number 1 at (3, 1) gets word 2, and number 2 at (1, 3) gets
  // word 3.
  EXPECT_EQ(Down(), (std::vector<int>{1, 2, 2, 3}));
}

TEST_F(NumberingTest, WordWrittenWithoutBeingRecordedGetsANumberButNoEntry) {
  test::SetWords({"CAT", "TOE"});
  test::SearchAndBuildAt(3, 1);
  PuzPlacedWords.pop_back();
  PuzPlacedClues.pop_back();
  PuzPlacedCount = 1;
  PuzTrimGrid();
  PuzNumberWords();
  // TOE's start mark stays in the grid, so it still takes number 2, but with no recorded word
  // there is no down entry.
  EXPECT_EQ(PuzClueNumber, 2);
  EXPECT_EQ(Across(), (std::vector<int>{1, 1}));
  EXPECT_TRUE(Down().empty());
}

TEST_F(NumberingTest, NothingIsTrimmedOrNumberedWithoutAShownCandidate) {
  test::SetWords({"CAT", "TOE"});
  test::SearchAndBuildAt(3, 1);
  PuzTrimGrid();
  PuzNumberWords();
  PuzCandScore[1] = 0;
  PuzLetterGrid[10][10] = kCellEmpty;
  // The empty cell and the count 77 are markers: a trim would block the cell and numbering would
  // recount, so both staying shows neither ran.
  PuzClueNumber = 77;
  PuzTrimGrid();
  PuzNumberWords();
  EXPECT_EQ(PuzLetterGrid[10][10], kCellEmpty);
  EXPECT_EQ(PuzClueNumber, 77);
}

}  // namespace
}  // namespace lexivane
