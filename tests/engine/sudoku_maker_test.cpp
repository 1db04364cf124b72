/*
 * Tests SudMakePuzzle, which picks a stored puzzle from the bank for SudLevel, reshapes it with
 * random draws and appends the puzzle, solution and mask to ActWordList, ActClueList and
 * ActAuxList. ScriptedDraws fixes every draw so exact grids can be checked: the first draw picks
 * the bank number, the rest choose band orders, half turn, flip, mirror and digit exchange.
 * SudLastPick1 and SudLastPick2 carry the last picks from one call to the next, so tests set them
 * before a puzzle is made. TearDown puts the random source back.
 */
#include "engine/sudoku_maker.h"

#include "data/globals.h"
#include "data/random.h"
#include "data/settings.h"
#include "engine/sudoku_bank.h"
#include "tests/engine/sudoku_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace lexivane {
namespace {

using test::AgreesWithSolution;
using test::EmptyCells;
using test::IsSolvedSudoku;
using test::ScriptedDraws;

// Draws after the bank number that leave the stored grids as they are:
// both band orders 1, no half turn, no flip, no mirror, no exchange.
const std::vector<int> kNoChange = {0, 0, 1, 1, 1, 0, 0};

// The bank draw goes first, as the maker reads it before the changes.
std::vector<int> Draws(int bankDraw, std::vector<int> rest) {
  rest.insert(rest.begin(), bankDraw);
  return rest;
}

struct Made {
  std::string puzzle;
  std::string solution;
  std::string mask;
};

// Emptying the three lists makes the puzzle made the first of a page, at index 0; the script lasts
// only for this call.
Made MakeFirstPuzzle(const std::vector<int>& draws) {
  ScriptedDraws script(draws);
  ActWordList.clear();
  ActClueList.clear();
  ActAuxList.clear();
  SudMakePuzzle();
  return {ActWordList.at(0), ActClueList.at(0), ActAuxList.at(0)};
}

class SudokuMakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGlobals();
    SudLevel = 1;
  }
  void TearDown() override { SetRandomSource({}); }
};

// Every entry of every level must be 81 digit characters, have a solved solution whose givens it
// keeps, and hold an empty count in its level's range, e.g. 50 to 55 at level 3.
TEST(SudokuBankTest, EverySolutionIsValidAndEveryPuzzleFitsItsLevel) {
  const std::array<std::array<int, 2>, kSudLevelCount> emptyRange = {
      {{45, 49}, {45, 55}, {50, 55}, {51, 55}}};
  for (int level = 1; level <= kSudLevelCount; ++level) {
    for (int number = 1; number <= kSudBankSize; ++number) {
      SCOPED_TRACE("level " + std::to_string(level) + " number " + std::to_string(number));
      const SudBankEntry& entry = SudBankEntryAt(level, number);
      const std::string puzzle = entry.puzzle;
      ASSERT_EQ(puzzle.size(), 81u);
      EXPECT_EQ(puzzle.find_first_not_of("0123456789"), std::string::npos);
      EXPECT_TRUE(IsSolvedSudoku(entry.solution));
      EXPECT_TRUE(AgreesWithSolution(puzzle, entry.solution));
      EXPECT_GE(EmptyCells(puzzle), emptyRange[level - 1][0]);
      EXPECT_LE(EmptyCells(puzzle), emptyRange[level - 1][1]);
    }
  }
}

TEST_F(SudokuMakerTest, AllZeroDrawsTurnFlipAndMirrorTheFirstEasyPuzzle) {
  // After the bank draw the script is spent, so every later draw is 0; where kNoChange draws 1 to
  // leave the grid alone, 0 makes the half turn, flip and mirror happen.
  Made made = MakeFirstPuzzle({0});
  EXPECT_EQ(made.puzzle,
            "008010040074000062601702950000100397700000006429007000080206504590000280040050600");
  EXPECT_EQ(made.solution,
            "258619743974538162631742958865124397713985426429367815187296534596473281342851679");
  EXPECT_EQ(made.mask,
            "110101101100111100010010001111011000011111110000110111101010010001111001101101011");
  EXPECT_TRUE(IsSolvedSudoku(made.solution));
  // Bank draw 0 is entry number 1.
  EXPECT_EQ(SudLastPick1, 1);
}

// Each change alone, seen on the first row of the solution of level 1
// number 1 ("351478692", rows 4 and 7 begin "842391756", "625843917").
TEST_F(SudokuMakerTest, EachChangeAloneMovesTheRowsAsExpected) {
  struct Case {
    const char* name;
    std::vector<int> draws;
    const char* firstRow;
  };
  // Band draw d takes order d of the table in the band test; two band draws apply one after the
  // other, so B1 B3 B2 reordered by 1, 2, 0 puts B3 first.
  const std::vector<Case> cases = {
      {"unchanged", kNoChange, "351478692"},
      {"bands B2 B1 B3", {2, 0, 1, 1, 1, 0, 0}, "842391756"},
      {"bands B3 B1 B2", {4, 0, 1, 1, 1, 0, 0}, "625843917"},
      {"bands twice: B1 B3 B2 then B2 B3 B1", {1, 3, 1, 1, 1, 0, 0}, "625843917"},
      {"half turn", {0, 0, 0, 1, 1, 0, 0}, "328765419"},
      {"flip", {0, 0, 1, 0, 1, 0, 0}, "914567823"},
      {"mirror", {0, 0, 1, 1, 0, 0, 0}, "342851679"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SudLastPick1 = 0;
    Made made = MakeFirstPuzzle(Draws(0, c.draws));
    EXPECT_EQ(made.solution.substr(0, 9), c.firstRow);
    EXPECT_TRUE(IsSolvedSudoku(made.solution));
    EXPECT_TRUE(AgreesWithSolution(made.puzzle, made.solution));
    // Entry 1 of level 1 has 46 empty cells, and no change alters the count.
    EXPECT_EQ(EmptyCells(made.puzzle), 46);
  }
}

TEST_F(SudokuMakerTest, BandOrdersFollowTheirTable) {
  const SudBankEntry& entry = SudBankEntryAt(1, 1);
  const std::string bands[3] = {std::string(entry.solution).substr(0, 27),
                                std::string(entry.solution).substr(27, 27),
                                std::string(entry.solution).substr(54, 27)};
  // Draw d puts band order[i] in place i: draw 2 gives bands 2, 1, 3.
  const std::array<std::array<int, 3>, 6> orders = {
      {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
  for (int draw = 0; draw < 6; ++draw) {
    SCOPED_TRACE("band draw " + std::to_string(draw));
    SudLastPick1 = 0;
    Made made = MakeFirstPuzzle(Draws(0, {draw, 0, 1, 1, 1, 0, 0}));
    const auto& order = orders[static_cast<std::size_t>(draw)];
    EXPECT_EQ(made.solution, bands[order[0]] + bands[order[1]] + bands[order[2]]);
  }
}

TEST_F(SudokuMakerTest, DigitExchangeSwapsTwoDigitsAndKeepsEmptyCells) {
  Made plain = MakeFirstPuzzle(Draws(0, kNoChange));
  SudLastPick1 = 0;
  Made swapped = MakeFirstPuzzle(Draws(0, {0, 0, 1, 1, 1, 2, 6}));  // 3 and 7
  // Empty '0' cells are left alone by the exchange, so the mask stays the same.
  auto swap37 = [](char c) { return c == '3' ? '7' : c == '7' ? '3' : c; };
  for (std::size_t i = 0; i < 81; ++i) {
    EXPECT_EQ(swapped.puzzle[i], swap37(plain.puzzle[i])) << "cell " << i;
    EXPECT_EQ(swapped.solution[i], swap37(plain.solution[i])) << "cell " << i;
  }
  EXPECT_TRUE(AgreesWithSolution(swapped.puzzle, swapped.solution));
  EXPECT_EQ(swapped.mask, plain.mask);
}

TEST_F(SudokuMakerTest, FirstPuzzleDrawsAgainWhileItRepeatsTheLastFirstPick) {
  // Bank draw 4 is entry number 5.
  Made expected = MakeFirstPuzzle(Draws(4, kNoChange));
  SudLastPick1 = 1;
  // Draws 0 and 0 both give number 1, the last first pick, and are drawn again; draw 4 then gives
  // number 5.
  Made made = MakeFirstPuzzle({0, 0, 4, 0, 0, 1, 1, 1, 0, 0});
  EXPECT_EQ(made.puzzle, expected.puzzle);
  EXPECT_EQ(made.solution, expected.solution);
  EXPECT_EQ(SudLastPick1, 5);
}

// The second puzzle of a page only avoids the last second pick, so it may
// be the same bank entry as the first puzzle of the page.
TEST_F(SudokuMakerTest, SecondPuzzleAvoidsOnlyTheLastSecondPick) {
  // Bank draw 2 is entry number 3, left as the page's first puzzle.
  Made third = MakeFirstPuzzle(Draws(2, kNoChange));
  SudLastPick1 = 3;
  SudLastPick2 = 0;
  {
    ScriptedDraws script(Draws(2, kNoChange));
    // The list already holds one puzzle, so this one is the page's second; it draws number 3
    // again, which only SudLastPick1 holds.
    SudMakePuzzle();
  }
  ASSERT_EQ(ActWordList.size(), 2u);
  EXPECT_EQ(ActWordList[1], third.puzzle);
  EXPECT_EQ(ActClueList[1], third.solution);
  EXPECT_EQ(ActAuxList[1], third.mask);
  EXPECT_EQ(SudLastPick1, 3);
  EXPECT_EQ(SudLastPick2, 3);
}

// Below 1 the first level is used, above the last level the last.
TEST_F(SudokuMakerTest, LevelOutsideTheRangeUsesTheNearestLevel) {
  struct Case {
    int level;
    int nearest;
  };
  for (Case c : {Case{0, 1}, Case{-3, 1}, Case{5, 4}, Case{99, 4}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    SudLevel = c.nearest;
    SudLastPick1 = 0;
    Made expected = MakeFirstPuzzle(Draws(6, kNoChange));
    SudLevel = c.level;
    SudLastPick1 = 0;
    Made made = MakeFirstPuzzle(Draws(6, kNoChange));
    EXPECT_EQ(made.puzzle, expected.puzzle);
    EXPECT_EQ(made.solution, expected.solution);
    EXPECT_EQ(made.mask, expected.mask);
  }
}

// Pages made from a seeded generator: the bank number of each puzzle is the
// last draw of bound 10 made while it was built.
TEST_F(SudokuMakerTest, RandomPagesStayValidAndNeverRepeatAPositionsEntry) {
  std::mt19937 generator(20240601);
  int lastBankDraw = -1;
  // Any draw with bound kSudBankSize is taken as the bank draw.
  SetRandomSource([&](int n) {
    const int value = std::uniform_int_distribution<int>(0, n - 1)(generator);
    if (n == kSudBankSize) lastBankDraw = value;
    return value;
  });
  for (int level = 1; level <= kSudLevelCount; ++level) {
    SudLevel = level;
    std::array<int, 2> previous = {0, 0};
    for (int page = 0; page < 250; ++page) {
      ActWordList.clear();
      ActClueList.clear();
      ActAuxList.clear();
      for (std::size_t position = 0; position < 2; ++position) {
        SCOPED_TRACE("level " + std::to_string(level) + " page " + std::to_string(page) +
                     " position " + std::to_string(position));
        SudMakePuzzle();
        const int number = lastBankDraw + 1;
        // Position 0 is checked against the previous first pick and position 1 against the
        // previous second pick, so neither repeats on the next page.
        EXPECT_NE(number, previous[position]);
        previous[position] = number;

        const std::string& puzzle = ActWordList.at(position);
        const std::string& solution = ActClueList.at(position);
        const std::string& mask = ActAuxList.at(position);
        ASSERT_EQ(puzzle.size(), 81u);
        ASSERT_EQ(solution.size(), 81u);
        ASSERT_EQ(mask.size(), 81u);
        EXPECT_TRUE(IsSolvedSudoku(solution));
        EXPECT_TRUE(AgreesWithSolution(puzzle, solution));
        for (std::size_t i = 0; i < 81; ++i) {
          // The mask is '1' just where the puzzle cell is empty.
          EXPECT_EQ(mask[i] == '1', puzzle[i] == '0') << "cell " << i;
          EXPECT_TRUE(mask[i] == '0' || mask[i] == '1') << "cell " << i;
        }
        // Reshaping keeps the empty count of the entry drawn.
        EXPECT_EQ(EmptyCells(puzzle), EmptyCells(SudBankEntryAt(level, number).puzzle));
      }
    }
  }
}

}  // namespace
}  // namespace lexivane
