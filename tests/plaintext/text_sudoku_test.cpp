#include <string>

#include "tests/plaintext/text_fixture.h"

namespace lexivane::test {
namespace {

constexpr const char* kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
constexpr const char* kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
constexpr const char* kSecondPuzzle =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
constexpr const char* kMask =
    "001101111011000111100111101011101110011010110011101110101111001111000110111101100";

class SudokuTextTest : public TextRenderingTest {
 protected:
  void SetUp() override {
    TextRenderingTest::SetUp();
    CurActivity = kActSudoku;
    ActWordList = {kPuzzle, kSecondPuzzle};
    ActClueList = {kSolution, kSolution};
    ActAuxList = {kMask, kMask};
  }
};

// Rows are read row by row from the string: the first row 5 3 0 0 7 0 0 0 0
// has 5, 3 and 7 at columns 7, 9 and 15 and its closing bar at 25.
TEST_F(SudokuTextTest, WholeStudentCopy) {
  ActTextExport();
  EXPECT_EQ(Rendered(), Text(R"(
Science - Sudoku                 Name:$
Animals                          Date:$
$
Complete the grid so every row, column,$
and 3x3 minigrid contains every digit$
from 1 to 9 inclusively$
$
    +-------------------+$
    | 5 3     7         |$
    | 6     1 9 5       |$
    |   9 8         6   |$
    | 8       6       3 |$
    | 4     8   3     1 |$
    | 7       2       6 |$
    |   6         2 8   |$
    |       4 1 9     5 |$
    |         8     7 9 |$
    +-------------------+$
$
)"));
}

class SudokuSolutionTest : public SudokuTextTest, public ::testing::WithParamInterface<int> {};

TEST_P(SudokuSolutionTest, TeacherAndBothCopiesShowSolution) {
  WhichForm = GetParam();
  TextOutList.clear();
  TextSudokuGrid();
  EXPECT_EQ(Rendered(), Text(R"(
    +-------------------+$
    | 5 3 4 6 7 8 9 1 2 |$
    | 6 7 2 1 9 5 3 4 8 |$
    | 1 9 8 3 4 2 5 6 7 |$
    | 8 5 9 7 6 1 4 2 3 |$
    | 4 2 6 8 5 3 7 9 1 |$
    | 7 1 3 9 2 4 8 5 6 |$
    | 9 6 1 5 3 7 2 8 4 |$
    | 2 8 7 4 1 9 6 3 5 |$
    | 3 4 5 2 8 6 1 7 9 |$
    +-------------------+$
$
)"));
}

INSTANTIATE_TEST_SUITE_P(Forms, SudokuSolutionTest, ::testing::Values(2, 3));

// After a sudoku file is read only one puzzle is there, and no solution:
// the heading and instructions are written without a grid.
TEST_F(SudokuTextTest, OnePuzzleOnlyWritesNoGrid) {
  WhichForm = 2;
  TeacherNameText = "Ms Brown";
  ActWordList = {kPuzzle};
  ActClueList.clear();
  ActAuxList = {kMask};
  ActTextExport();
  EXPECT_EQ(Rendered(), Text(R"(
Science - Sudoku              Ms Brown$
Animals                          Date:$
$
Complete the grid so every row, column,$
and 3x3 minigrid contains every digit$
from 1 to 9 inclusively$
$
)"));
}

TEST_F(SudokuTextTest, PuzzleOfWrongLengthWritesNoGrid) {
  for (const std::string& puzzle : {std::string(kPuzzle).substr(1), std::string(kPuzzle) + "1"}) {
    ActWordList = {puzzle, kSecondPuzzle};
    TextOutList.clear();
    TextSudokuGrid();
    EXPECT_EQ(Rendered(), "") << puzzle;
  }
}

// Two puzzles without their solutions: the teacher copy shows an empty
// grid rather than reading a solution that is not there.
TEST_F(SudokuTextTest, MissingSolutionShowsBlankCells) {
  WhichForm = 2;
  ActClueList.clear();
  TextOutList.clear();
  TextSudokuGrid();
  ASSERT_EQ(TextOutList.size(), 12u);
  EXPECT_EQ(TextOutList[1], "    |                   |");
}

}  // namespace
}  // namespace lexivane::test
