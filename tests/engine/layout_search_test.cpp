#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "tests/engine/layout_test_support.h"

namespace lexivane {
namespace {

using Slot = std::tuple<int, int, int>;  // column, row, score

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetLayout(20, 15); }

  static void SetSlots(const std::vector<Slot>& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      std::tie(PuzCandCol[i + 1], PuzCandRow[i + 1], PuzCandScore[i + 1]) = slots[i];
    }
    PuzCandIndex = static_cast<int>(slots.size());
  }

  static std::vector<Slot> Slots(int count) {
    std::vector<Slot> slots;
    for (int i = 1; i <= count; ++i) slots.emplace_back(PuzCandCol[i], PuzCandRow[i], PuzCandScore[i]);
    return slots;
  }
};

// Every column drops the previous column's candidates of equal score in the
// same row, so only the last column is left; rows 2 to 13 give the puzzle of
// row 1 again, lower in the grid, and row 15 that of row 14.
TEST_F(SearchTest, CatAndToeEndWithTheLastColumn) {
  test::SetWords({"CAT", "TOE"});
  PuzSearchLayouts();
  EXPECT_EQ(PuzCandCount, 2);
  EXPECT_EQ(Slots(3), (std::vector<Slot>{{20, 1, 2}, {20, 14, 1}, {0, 0, 0}}));
  EXPECT_EQ(PuzCandIndex, 1);
  EXPECT_EQ(CWPStartCol, 20);
  EXPECT_EQ(CWPStartRow, 1);
  EXPECT_EQ(PuzPlacedCount, 2);
  EXPECT_EQ(PuzFinalBuild, 0);
  EXPECT_EQ(StopRequested, 0);
  EXPECT_EQ(PuzMaxWordLen, 20);
  // The grids hold the last start cell tried: CAT ending at (20, 15).
  EXPECT_EQ(test::Picture(17, 15, 21, 15), std::vector<std::string>{"#CAT#"});
}

TEST_F(SearchTest, PruneDropsTheLeftOfEqualNeighboursAndTheSameCell) {
  SetSlots({{4, 1, 2}, {4, 2, 3}, {5, 1, 2}, {5, 2, 1}, {6, 3, 2}, {6, 3, 1}, {8, 3, 1}});
  PuzPruneCandidates();
  EXPECT_EQ(Slots(7), (std::vector<Slot>{{4, 2, 3}, {5, 1, 2}, {5, 2, 1}, {6, 3, 1},
                                         {8, 3, 1}, {0, 0, 0}, {0, 0, 0}}));
}

// The exchange pattern is not stable: the later of two equal scores can
// come first, and that decides the candidate shown.
TEST_F(SearchTest, SortOrderAmongEqualScoresFollowsTheExchanges) {
  SetSlots({{7, 1, 2}, {7, 2, 2}, {7, 3, 3}});
  PuzPruneCandidates();
  EXPECT_EQ(Slots(3), (std::vector<Slot>{{7, 3, 3}, {7, 2, 2}, {7, 1, 2}}));
}

TEST_F(SearchTest, NoPlaceableWordLeavesNoCandidate) {
  test::SetWords({"A", std::string(31, 'B'), "ABCDEFGHIJKLMNOPQRSTU"});
  PuzSearchLayouts();
  EXPECT_EQ(PuzCandCount, 0);
  EXPECT_EQ(PuzCandIndex, 1);
  EXPECT_EQ(PuzPlacedCount, 0);
  PuzBuildLayout();
  EXPECT_TRUE(PuzPlacedWords.empty());
}

TEST_F(SearchTest, EmptyListStopsAfterTheFirstColumn) {
  test::SetWords(std::vector<std::string>{});
  PuzSearchLayouts();
  EXPECT_EQ(StopRequested, 0);
  EXPECT_EQ(PuzCandCount, 0);
  EXPECT_EQ(PuzCandCol[15], 1);
  EXPECT_EQ(PuzCandRow[15], 15);
  EXPECT_EQ(PuzCandCol[16], 0);  // column 2 was never tried
}

TEST_F(SearchTest, ErrorInTheSearchLeavesNoStopRequest) {
  test::SetWords({"CAT", "TOE"});
  ActWordCount = 3;
  StopRequested = 1;
  EXPECT_THROW(PuzSearchLayouts(), std::out_of_range);
  EXPECT_EQ(StopRequested, 0);
}

}  // namespace
}  // namespace lexivane
