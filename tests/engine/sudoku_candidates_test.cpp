/*
 * Tests ComputeSudokuCandidates, which reads the puzzle string from the first entry of
 * ActWordList, fills SudCandidates with the digits each cell may still take, and writes the given
 * digits into PuzStartGrid. Cells are addressed as group g and position p, both 1 to 9, at
 * character 9*(g-1)+p-1 of the string. SetUp resets the shared data and empties the start grid so
 * no earlier grid shows through.
 */
#include "engine/sudoku_candidates.h"

#include "data/globals.h"
#include "engine/puzzle_grid.h"
#include "engine/sudoku_bank.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace lexivane {
namespace {

class SudokuCandidatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGlobals();
    PuzStartGrid = {};
  }
  void Compute(const std::string& puzzle) {
    ActWordList = {puzzle};
    ComputeSudokuCandidates();
  }
};

// True when (g, p) shares the group, the position or the 3 x 3 block of the given cell; for the
// given (5, 5), the cell (4, 6) shares the block, as (4-1)/3 and (6-1)/3 are both 1.
bool SharesUnit(int g, int p, int givenG, int givenP) {
  const bool sameBlock = (g - 1) / 3 == (givenG - 1) / 3 && (p - 1) / 3 == (givenP - 1) / 3;
  return g == givenG || p == givenP || sameBlock;
}

TEST_F(SudokuCandidatesTest, SolvedPuzzleGivesItsOwnDigitInEveryCell) {
  const std::string solution = SudBankEntryAt(2, 4).solution;
  Compute(solution);
  for (int g = 1; g <= 9; ++g) {
    for (int p = 1; p <= 9; ++p) {
      // Cell (2, 3), for example, is character 9*1+2 = 11.
      const char digit = solution[static_cast<std::size_t>(9 * (g - 1) + p - 1)];
      EXPECT_EQ(SudCandidates[g][p], std::string(1, digit)) << g << "," << p;
      // The start grid holds the digit's value, not its character.
      EXPECT_EQ(PuzStartGrid[g][p], digit - '0') << g << "," << p;
    }
  }
}

TEST_F(SudokuCandidatesTest, OneGivenDigitIsRuledOutWhereItsUnitsReach) {
  std::string puzzle(81, '0');
  // Character 40 is cell (5, 5).
  puzzle[9 * 4 + 4] = '7';  // group 5, position 5
  Compute(puzzle);
  for (int g = 1; g <= 9; ++g) {
    for (int p = 1; p <= 9; ++p) {
      SCOPED_TRACE(std::to_string(g) + "," + std::to_string(p));
      if (g == 5 && p == 5) {
        EXPECT_EQ(SudCandidates[g][p], "7");
      } else if (SharesUnit(g, p, 5, 5)) {
        // Every cell the given 7 reaches loses only the 7.
        EXPECT_EQ(SudCandidates[g][p], "12345689");
      } else {
        EXPECT_EQ(SudCandidates[g][p], "123456789");
      }
    }
  }
}

// A short string counts its missing cells as empty, and so does a character
// that is not a digit; the digits also replace what the crossword left in
// the start grid.
TEST_F(SudokuCandidatesTest, ShortStringAndStrayCharactersCountAsEmpty) {
  PuzStartGrid[1][2] = kCellBlock;
  PuzStartGrid[9][9] = kCellBlock;
  Compute("5?3");
  struct Case {
    int g, p;
    const char* expected;
  };
  // (1, 2) loses 5 and 3 from its group, (4, 1) loses 5 from position 1, (4, 3) loses 3 from
  // position 3, and (4, 2) is reached by no given.
  for (Case c : {Case{1, 1, "5"}, Case{1, 2, "1246789"}, Case{1, 3, "3"}, Case{2, 2, "1246789"},
                 Case{4, 1, "12346789"}, Case{4, 3, "12456789"}, Case{4, 2, "123456789"},
                 Case{9, 9, "123456789"}}) {
    EXPECT_EQ(SudCandidates[c.g][c.p], c.expected) << c.g << "," << c.p;
  }
  EXPECT_EQ(PuzStartGrid[1][1], 5);
  // The '?' at (1, 2) counts as empty, and the block the crossword left there becomes 0.
  EXPECT_EQ(PuzStartGrid[1][2], 0);
  EXPECT_EQ(PuzStartGrid[9][9], 0);
}

TEST_F(SudokuCandidatesTest, EveryEmptyCellOfAStoredPuzzleKeepsItsSolutionDigit) {
  const SudBankEntry& entry = SudBankEntryAt(3, 8);
  Compute(entry.puzzle);
  for (int g = 1; g <= 9; ++g) {
    for (int p = 1; p <= 9; ++p) {
      const char digit = entry.solution[9 * (g - 1) + p - 1];
      EXPECT_NE(SudCandidates[g][p].find(digit), std::string::npos) << g << "," << p;
    }
  }
  // Group 1 holds 7 and 9, position 2 across the groups 5 and 4, the
  // first block 7, 2, 6 and 4: 1, 3 and 8 are left.
  EXPECT_EQ(SudCandidates[1][2], "138");
}

// With no puzzle to read, the call throws std::out_of_range.
TEST_F(SudokuCandidatesTest, NoPuzzleRaisesAnError) {
  ActWordList.clear();
  EXPECT_THROW(ComputeSudokuCandidates(), std::out_of_range);
}

}  // namespace
}  // namespace lexivane
