/*
 * Checks the single-word placement steps PuzPlaceAcross and PuzPlaceDown, driven as the scan would
 * by loading one word and aiming it at a cell, and the recording of a placed word. Tests look at
 * where the word lands and the start, direction and crossing marks it leaves. They also check when
 * a parallel neighbour or the grid's size refuses a word, and that a word already present letter
 * for letter is not counted again.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/engine/layout_test_support.h"

namespace lexivane {
namespace {

using test::Picture;

class PlaceTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetLayout(10, 8); }

  // Loads word 1 and aims it at a cell, as the scan would.
  static void Aim(const std::string& word, int col, int row) {
    test::SetWords({word});
    layout::LoadWord(1, word);
    PuzCurWord = 1;
    PuzCurLen = PuzWordLen[1];
    PuzCurCol = col;
    PuzCurRow = row;
    // Cleared so each check sees only what this placement sets: 1 for across, 2 for down, 0 when
    // nothing is placed.
    PuzPlacedDir = 0;
  }

  // Writes a letter and its direction only; start and crossing marks stay as they were.
  static void PutCell(int col, int row, char letter, int dir) {
    PuzLetterGrid[col][row] = static_cast<unsigned char>(letter);
    PuzDirGrid[col][row] = dir;
  }
};

TEST_F(PlaceTest, AcrossWordGoesAsFarLeftAsItFitsAndMarksItsCells) {
  // On an empty grid CAT ends on aimed column 5, so it takes columns 3..5 with blocks at 2 and 6.
  Aim("CAT", 5, 2);
  PuzPlaceAcross();
  EXPECT_EQ(Picture(2, 2, 7, 2), std::vector<std::string>{"#CAT#."});
  EXPECT_EQ(PuzStartGrid[3][2], kCellBlock);
  EXPECT_EQ(PuzDirGrid[4][2], kDirAcross);
  // The middle letter is left open to a down crossing, and the placed word's length drops to 0.
  EXPECT_EQ(PuzCrossGrid[4][2], kDirDown);
  EXPECT_EQ(PuzPlacedCount, 1);
  EXPECT_EQ(PuzWordLen[1], 0);
  EXPECT_EQ(PuzPlacedDir, 1);
}

TEST_F(PlaceTest, DownWordThroughALetterUsesThatLetterAndBecomesACrossing) {
  PutCell(4, 3, 'O', kDirAcross);
  PuzCrossGrid[4][3] = kDirDown;
  // TOE lines its O up with the existing O, putting T at row 2 and E at row 4.
  Aim("TOE", 4, 3);
  PuzPlaceDown();
  EXPECT_EQ(Picture(4, 1, 4, 5), (std::vector<std::string>{"#", "T", "O", "E", "#"}));
  EXPECT_EQ(PuzDirGrid[4][3], kDirBoth);
  EXPECT_EQ(PuzCrossGrid[4][3], 0);
  EXPECT_EQ(PuzDirGrid[4][2], kDirDown);
  EXPECT_EQ(PuzCrossGrid[4][2], kDirAcross);
  EXPECT_EQ(PuzStartGrid[4][2], kCellBlock);
  EXPECT_EQ(PuzPlacedDir, 2);
}

TEST_F(PlaceTest, InnerLettersCloseTheCellsBesideThem) {
  for (int x = 1; x <= 5; ++x) PuzCrossGrid[x][1] = PuzCrossGrid[x][3] = kDirAcross;
  // Column 0 is the border, so CAT aimed at column 2 takes columns 1..3, with its middle letter at
  // column 2.
  Aim("CAT", 2, 2);
  PuzPlaceAcross();
  EXPECT_EQ(PuzCrossGrid[1][1], kDirAcross);  // beside the first letter
  EXPECT_EQ(PuzCrossGrid[2][1], 0);
  EXPECT_EQ(PuzCrossGrid[2][3], 0);
  EXPECT_EQ(PuzCrossGrid[3][3], kDirAcross);  // beside the last letter
}

struct SideCase {
  const char* name;
  bool down;
  int own_dir;        // direction already in the crossing cell, 0 for empty
  int beside_offset;  // -1 above / left of the crossing cell, +1 below / right
  int beside_dir;
  int expected_start;  // 0 when the word may not go there
};

void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class SideBySideTest : public PlaceTest, public ::testing::WithParamInterface<SideCase> {};

// The word DOG goes through cell (4, 4); one neighbouring cell beside the
// crossing cell holds a letter of the given direction.
TEST_P(SideBySideTest, ParallelNeighbourRejectsOnlyWhenItRunsTheSameWay) {
  const SideCase& c = GetParam();
  // On an own cell DOG uses its O and starts at 3; on an empty cell G lands on 4 and D starts at
  // 2.
  if (c.own_dir != 0) PutCell(4, 4, 'O', c.own_dir);
  const int bx = c.down ? 4 + c.beside_offset : 4;
  const int by = c.down ? 4 : 4 + c.beside_offset;
  PutCell(bx, by, 'X', c.beside_dir);
  Aim("DOG", 4, 4);
  if (c.down) {
    PuzPlaceDown();
  } else {
    PuzPlaceAcross();
  }
  if (c.expected_start == 0) {
    EXPECT_EQ(PuzPlacedCount, 0);
    EXPECT_EQ(PuzLetterGrid[4][4], c.own_dir != 0 ? 'O' : kCellEmpty);
    return;
  }
  ASSERT_EQ(PuzPlacedCount, 1);
  const int sx = c.down ? 4 : c.expected_start;
  const int sy = c.down ? c.expected_start : 4;
  EXPECT_EQ(PuzStartGrid[sx][sy], kCellBlock);
  EXPECT_EQ(PuzLetterGrid[sx][sy], 'D');
}

// An across word is refused only beside an across letter, and a down word only beside a down
// letter. A crossing letter never refuses, and when the crossing cell already holds a letter its
// neighbours are not checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, SideBySideTest,
    ::testing::Values(
        SideCase{"AcrossWordAbove", false, 0, -1, kDirAcross, 0},
        SideCase{"AcrossWordBelow", false, 0, +1, kDirAcross, 0},
        SideCase{"CrossingAboveDoesNotReject", false, 0, -1, kDirBoth, 2},
        SideCase{"CrossingBelowDoesNotReject", false, 0, +1, kDirBoth, 2},
        SideCase{"DownWordAboveDoesNotReject", false, 0, -1, kDirDown, 2},
        SideCase{"OwnCellOnADownWordIgnoresNeighbours", false, kDirDown, -1, kDirAcross, 3},
        SideCase{"DownWordLeft", true, 0, -1, kDirDown, 0},
        SideCase{"DownWordRight", true, 0, +1, kDirDown, 0},
        SideCase{"CrossingLeftDoesNotReject", true, 0, -1, kDirBoth, 2},
        SideCase{"OwnCellOnAnAcrossWordIgnoresNeighbours", true, kDirAcross, +1, kDirDown, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct LengthCase {
  int letters;
  int cols;
  int rows;
  bool across;
  bool down;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << c.letters << " letters in " << c.cols << "x" << c.rows;
}

class WordLengthTest : public PlaceTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(WordLengthTest, WordFitsOnlyWhereTheGridHasRoom) {
  const LengthCase& c = GetParam();
  std::string word;
  for (int k = 0; k < c.letters; ++k) word.push_back(static_cast<char>('A' + k % 26));
  for (const bool down : {false, true}) {
    test::ResetLayout(c.cols, c.rows);
    // Each direction starts from a fresh grid of the case's size, with the word aimed at its
    // middle cell.
    Aim(word, c.cols / 2, c.rows / 2);
    if (down) {
      PuzPlaceDown();
    } else {
      PuzPlaceAcross();
    }
    EXPECT_EQ(PuzPlacedCount, (down ? c.down : c.across) ? 1 : 0)
        << c.letters << " letters " << (down ? "down" : "across");
  }
}

// One letter never fits. 31 letters do not fit across even 36 columns while 30 do, and 30 do not
// fit down 25 rows. Otherwise a word fits where the grid side is at least its length, as 15
// letters down 15 rows.
INSTANTIATE_TEST_SUITE_P(Cases, WordLengthTest,
                         ::testing::Values(LengthCase{1, 20, 15, false, false},
                                           LengthCase{2, 20, 15, true, true},
                                           LengthCase{31, 36, 25, false, false},
                                           LengthCase{30, 36, 25, true, false},
                                           LengthCase{21, 20, 15, false, false},
                                           LengthCase{18, 20, 15, true, false},
                                           LengthCase{18, 15, 20, false, true},
                                           LengthCase{15, 20, 15, true, true}),
                         [](const auto& info) {
                           const LengthCase& c = info.param;
                           return "Letters" + std::to_string(c.letters) + "In" +
                                  std::to_string(c.cols) + "x" + std::to_string(c.rows);
                         });

TEST_F(PlaceTest, WordAlreadyThereLetterForLetterDoesNotCountAgain) {
  Aim("CAT", 3, 3);
  PuzPlaceAcross();
  ASSERT_EQ(PuzPlacedCount, 1);
  // A second copy of CAT through its middle letter finds every letter there.
  test::SetWords({"CAT", "CAT"});
  layout::LoadWord(2, "CAT");
  PuzCurWord = 2;
  PuzCurLen = 3;
  // The row stays 3 from the first Aim, so the second CAT is aimed at the first CAT's middle
  // letter.
  PuzCurCol = 2;
  PuzPlacedDir = 0;
  PuzPlaceAcross();
  EXPECT_EQ(PuzPlacedCount, 1);
  EXPECT_EQ(PuzWordLen[2], 3);
  EXPECT_EQ(PuzPlacedDir, 0);
  EXPECT_EQ(Picture(0, 3, 4, 3), std::vector<std::string>{"#CAT#"});
}

TEST_F(PlaceTest, RecordingAddsTheWordAndClueOnlyDuringABuild) {
  test::SetWordsWithClues(test::WordClues{{"CAT", "a pet"}});
  // Both lists start with the empty index-0 entry, so the first recorded word lands at index 1.
  PuzPlacedWords.assign(1, "");
  PuzPlacedClues.assign(1, "");
  PuzCurWord = 1;
  PuzFinalBuild = 0;
  PuzWordPlacedNote();
  EXPECT_EQ(PuzPlacedWords.size(), 1u);
  PuzFinalBuild = 1;
  PuzWordPlacedNote();
  EXPECT_EQ(PuzPlacedWords, (StringList{"", "CAT"}));
  EXPECT_EQ(PuzPlacedClues, (StringList{"", "a pet"}));
}

}  // namespace
}  // namespace lexivane
