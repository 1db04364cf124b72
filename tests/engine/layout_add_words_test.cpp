/*
 * Tests PuzAddWords, which adds new words to a layout that has already been built, trimmed and
 * numbered. It reopens the grid so that only the ends of placed words stay blocked, crosses new
 * words with letters already there, appends them to the placed lists, and stops growing at
 * kMaxWords. Each test starts from CAT across and TOE down and checks the grid through Picture,
 * the placed lists and the bounds found by a fresh PuzTrimGrid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/layout_test_support.h"

namespace lexivane {
namespace {

using test::Picture;
using test::PlacedWords;
using Rows = std::vector<std::string>;

// CAT across in row 1 and TOE down in column 3, built and trimmed.
class AddWordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 20 by 15 grid holds CAT and TOE built from column 3, row 1, then trimmed and numbered as a
    // finished puzzle would be.
    test::ResetLayout(20, 15);
    test::SetWords({"CAT", "TOE"});
    test::SearchAndBuildAt(3, 1);
    PuzTrimGrid();
    PuzNumberWords();
  }

  static void AddWords(const std::vector<std::string>& words) {
    test::SetWords(words);
    PuzAddWords();
  }
};

TEST_F(AddWordsTest, OpenedGridHasBlocksOnlyAtTheEndsOfPlacedWords) {
  // With no words to add, the reopened grid keeps blocks only around CAT and TOE. Cell [21][7]
  // lies past the 20 columns, in the border ring.
  AddWords({});
  EXPECT_EQ(Picture(0, 0, 5, 5), (Rows{"######",  //
                                       "#CAT#.",  //
                                       "#..O..",  //
                                       "#..E..",  //
                                       "#..#..",  //
                                       "#....."}));
  EXPECT_EQ(PuzLetterGrid[21][7], kCellBlock);  // the border ring stays
  EXPECT_EQ(PuzLetterGrid[20][15], kCellEmpty);
  PuzTrimGrid();
  EXPECT_EQ(std::vector<int>({PuzLeft, PuzRight, PuzTop, PuzBottom}),
            std::vector<int>({1, 3, 1, 3}));
}

TEST_F(AddWordsTest, NewWordCrossesAnOldOneAndCountsOn) {
  // ZIP shares no letter with the grid and is not placed. EAR crosses TOE's E at (3,3), which is
  // then marked for both directions.
  AddWords({"ZIP", "EAR"});
  EXPECT_EQ(Picture(0, 0, 7, 5), (Rows{"########",  //
                                       "#CAT#...",  //
                                       "#..O....",  //
                                       "#.#EAR#.",  //
                                       "#..#....",  //
                                       "#......."}));
  EXPECT_EQ(PuzPlacedCount, 3);
  EXPECT_EQ(PlacedWords(), (Rows{"CAT", "TOE", "EAR"}));
  EXPECT_EQ(PuzPlacedClues.back(), "clue of EAR");
  EXPECT_EQ(PuzDirGrid[3][3], kDirBoth);
  // The layout's start cell stays where the first build put it.
  EXPECT_EQ(CWPStartCol, 3);
  EXPECT_EQ(CWPStartRow, 1);
  PuzTrimGrid();
  PuzNumberWords();
  EXPECT_EQ(std::vector<int>({PuzLeft, PuzRight, PuzTop, PuzBottom}),
            std::vector<int>({1, 5, 1, 3}));
  // After renumbering, EAR is the second across word, placed word 3, with number 3.
  EXPECT_EQ(PuzAcrossCount, 2);
  EXPECT_EQ(PuzAcrossWord[2], 3);
  EXPECT_EQ(PuzAcrossNum[2], 3);
}

TEST_F(AddWordsTest, WordsAddedTwiceKeepTheEarlierAdditions) {
  AddWords({"EAR"});
  PuzTrimGrid();
  // RUN hangs down from EAR's R in column 5 and is closed by a block in row 6; the earlier
  // addition and CAT are untouched.
  AddWords({"RUN"});
  EXPECT_EQ(PlacedWords(), (Rows{"CAT", "TOE", "EAR", "RUN"}));
  EXPECT_EQ(Picture(5, 3, 5, 6), (Rows{"R", "U", "N", "#"}));
  EXPECT_EQ(Picture(1, 1, 3, 1), Rows{"CAT"});
}

TEST_F(AddWordsTest, EmptyFirstWordDoesNotSwitchOffTheLayout) {
  // An empty first word to add does not stop the layout: EAR is still placed, widening the grid to
  // column 5.
  AddWords({"", "EAR"});
  EXPECT_EQ(CWPStartCol, 3);
  PuzTrimGrid();
  EXPECT_EQ(PuzRight, 5);
}

TEST_F(AddWordsTest, NothingIsAddedWithoutAShownCandidate) {
  const auto grid = PuzLetterGrid;
  // Zeroing the shown candidate's score leaves no layout to add to, so the grid and count stay
  // unchanged.
  PuzCandScore[PuzCandIndex] = 0;
  AddWords({"EAR"});
  EXPECT_TRUE(PuzLetterGrid == grid);
  EXPECT_EQ(PuzPlacedCount, 2);
}

// The layout may hold 202 words: the numbering has no room for more.
TEST_F(AddWordsTest, LayoutStopsGrowingAtTheTableSize) {
  // Dummy entries fill the placed lists to one below the table size, leaving room for a single
  // word.
  while (PuzPlacedCount < kMaxWords - 1) {
    PuzPlacedWords.push_back("QQ");
    PuzPlacedClues.push_back("");
    ++PuzPlacedCount;
  }
  // OAK goes in below CAT's end block; EAR would fit too, but there is no room.
  std::vector<std::string> words(250, "ZZZ");
  words[0] = "OAK";
  words[1] = "EAR";
  AddWords(words);
  EXPECT_EQ(PuzPlacedCount, kMaxWords);
  EXPECT_EQ(PuzPlacedWords.back(), "OAK");
}

}  // namespace
}  // namespace lexivane
