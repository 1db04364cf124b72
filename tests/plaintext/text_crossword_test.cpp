/*
 * Checks how the plain-text export draws crossword grids, and for the indent cases kriss-kross
 * grids too. It covers a whole student copy, the letters each copy form shows, cell widths once
 * clue numbers reach three digits, and the indent of narrow grids. Each test changes only the
 * globals its case is about, then calls one drawer or the whole export, and compares lines ended
 * with "$".
 */
#include <string>

#include "tests/plaintext/text_fixture.h"

namespace lexivane::test {
namespace {

// CAT across from the top-left corner and TOE down from its T:
//   C A T
//   # # O
//   # # E
class CrosswordTextTest : public TextRenderingTest {
 protected:
  void SetUp() override {
    // The base SetUp must come first, because it resets the globals and blanks both grids, which
    // would wipe words laid before it.
    TextRenderingTest::SetUp();
    // CAT becomes placed word 1 and TOE placed word 2; TOE starts on CAT's last letter, so the two
    // share the T at column 3, row 1.
    LayWord("CAT", "A pet", 1, 1, false);
    LayWord("TOE", "Part of a foot", 3, 1, true);
    SetUsedRectangle(1, 1, 3, 3);
    // Across clue 1 refers to placed word 1 and down clue 2 to placed word 2, matching the numbers
    // the drawer writes in the two start cells.
    AddAcross(1, 1);
    AddDown(2, 2);
  }
};

TEST_F(CrosswordTextTest, WholeStudentCopyAtEightyColumns) {
  TextLine = 80;
  TopRight = std::string(30, '_');
  BottomRight = "Period   1  2  3  4  5  6  7";
  // Writes the heading, the grid and then the clue lists; a crossword has no instructions, so the
  // grid follows the heading's empty line.
  ActTextExport();
  // The underscores fill columns 49 to 78 and nothing follows them.
  EXPECT_EQ(Rendered(), Text(R"(
Science - Crossword                             ______________________________$
Animals                                           Period   1  2  3  4  5  6  7$
$
    +--------+$
    |1 |  |2 |$
    |  |  |  |$
    +--------+$
    |##|##|  |$
    |##|##|  |$
    +--------+$
    |##|##|  |$
    |##|##|  |$
    +--------+$
$
$
Across                                 Down$
 1. A pet                               2. Part of a foot$
)"));
  // Only two cells start a word here, so the numbering stops at 2.
  EXPECT_EQ(PuzClueNumber, 2);
  EXPECT_EQ(TextRest, "");
}

// form goes to WhichForm, help_letter to CWPLetter and body_spacing to BodySpacing; a spacing of 1
// adds one more empty line after the grid.
struct CopyCase {
  const char* name;
  int form;
  const char* help_letter;
  int body_spacing;
  const char* expected;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class CrosswordCopyTest : public CrosswordTextTest,
                          public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CrosswordCopyTest, ShowsTheLettersOfTheCopy) {
  WhichForm = GetParam().form;
  CWPLetter = GetParam().help_letter;
  BodySpacing = GetParam().body_spacing;
  TextOutList.clear();
  TextCrosswordGrid();
  EXPECT_EQ(Rendered(), Text(GetParam().expected));
}

// Form 2 shows every letter. Form 1 shows only cells that match the help letter, where lower-case
// 't' matches the T. Form 3 draws like form 1 and here shows only the E.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrosswordCopyTest,
    ::testing::Values(
        CopyCase{"TeacherShowsEveryLetter", 2, "t", 0, R"(
    +--------+$
    |1 |  |2 |$
    |C |A |T |$
    +--------+$
    |##|##|  |$
    |##|##|O |$
    +--------+$
    |##|##|  |$
    |##|##|E |$
    +--------+$
$
)"},
        CopyCase{"StudentShowsHelpLetterOnly", 1, "t", 0, R"(
    +--------+$
    |1 |  |2 |$
    |  |  |T |$
    +--------+$
    |##|##|  |$
    |##|##|  |$
    +--------+$
    |##|##|  |$
    |##|##|  |$
    +--------+$
$
)"},
        CopyCase{"BothCopiesReadAsStudent", 3, "e", 1, R"(
    +--------+$
    |1 |  |2 |$
    |  |  |  |$
    +--------+$
    |##|##|  |$
    |##|##|  |$
    +--------+$
    |##|##|  |$
    |##|##|E |$
    +--------+$
$
$
)"}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

struct NumberWidthCase {
  const char* name;
  int columns;
  int rows;
  StringList first_rows;  // the rule and the first number line
  StringList last_rows;   // the last two rows: number line, letter line, rule
};

void PrintTo(const NumberWidthCase& c, std::ostream* os) { *os << c.name; }

class CrosswordNumberWidthTest : public TextRenderingTest,
                                 public ::testing::WithParamInterface<NumberWidthCase> {};

// Every cell of the grid starts a word but the first of the last row, a
// block. Numbers of three digits give every cell four columns, so each
// number keeps its bar and stays apart from the next.
TEST_P(CrosswordNumberWidthTest, EveryNumberKeepsItsBar) {
  const NumberWidthCase& c = GetParam();
  for (int x = 1; x <= c.columns; ++x) {
    for (int y = 1; y <= c.rows; ++y) {
      PuzLetterGrid[x][y] = 'A';
      PuzStartGrid[x][y] = kCellBlock;
    }
  }
  // Turning the first cell of the last row into a block takes away its number, so 10 by 10 gives
  // 99 numbers and 10 by 11 gives 109.
  PuzLetterGrid[1][c.rows] = kCellBlock;
  SetUsedRectangle(1, 1, c.columns, c.rows);
  TextOutList.clear();
  TextCrosswordGrid();
  // Under the top rule, each grid row takes three lines: number, letter and rule, so 10 rows need
  // 31 lines.
  ASSERT_GE(TextOutList.size(), 3u * c.rows + 1);
  EXPECT_EQ(StringList(TextOutList.begin(), TextOutList.begin() + 2), c.first_rows);
  const auto last = TextOutList.begin() + 1 + 3 * (c.rows - 2);
  EXPECT_EQ(StringList(last, last + 6), c.last_rows);
  EXPECT_EQ(PuzClueNumber, c.columns * c.rows - 1);
}

// Up to 99, cells are two wide, so a 10-cell rule has 29 dashes; from 100 they are three wide,
// giving 39 dashes and ### for the block.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrosswordNumberWidthTest,
    ::testing::Values(
        NumberWidthCase{"NinetyNineNumbers",
                        10,
                        10,
                        {"    +-----------------------------+",
                         "    |1 |2 |3 |4 |5 |6 |7 |8 |9 |10|"},
                        {"    |81|82|83|84|85|86|87|88|89|90|",
                         "    |  |  |  |  |  |  |  |  |  |  |",
                         "    +-----------------------------+",
                         "    |##|91|92|93|94|95|96|97|98|99|",
                         "    |##|  |  |  |  |  |  |  |  |  |",
                         "    +-----------------------------+"}},
        NumberWidthCase{"HundredNumbers",
                        10,
                        11,
                        {"    +---------------------------------------+",
                         "    |1  |2  |3  |4  |5  |6  |7  |8  |9  |10 |"},
                        {"    |91 |92 |93 |94 |95 |96 |97 |98 |99 |100|",
                         "    |   |   |   |   |   |   |   |   |   |   |",
                         "    +---------------------------------------+",
                         "    |###|101|102|103|104|105|106|107|108|109|",
                         "    |###|   |   |   |   |   |   |   |   |   |",
                         "    +---------------------------------------+"}}),
    [](const ::testing::TestParamInfo<NumberWidthCase>& info) { return info.param.name; });

std::string Repeat(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

struct IndentCase {
  const char* name;
  int activity;
  int columns;
  std::string first_line;
  std::string second_line;
};

void PrintTo(const IndentCase& c, std::ostream* os) { *os << c.name; }

class GridIndentTest : public TextRenderingTest,
                       public ::testing::WithParamInterface<IndentCase> {};

// One word across the whole grid: the grid lines are indented by four
// blanks only while the grid is narrower than 24 cells.
TEST_P(GridIndentTest, IndentsNarrowGrids) {
  const IndentCase& c = GetParam();
  CurActivity = c.activity;
  // One word of c.columns letters fills row 1, so the grid is c.columns wide and has a single
  // start cell, numbered 1.
  LayWord(std::string(static_cast<std::size_t>(c.columns), 'A'), "", 1, 1, false);
  SetUsedRectangle(1, 1, c.columns, 1);
  TextOutList.clear();
  if (c.activity == kActCrossword)
    TextCrosswordGrid();
  else
    TextKrissKrossGrid();
  ASSERT_GE(TextOutList.size(), 2u);
  EXPECT_EQ(TextOutList[0], c.first_line);
  EXPECT_EQ(TextOutList[1], c.second_line);
}

// Crossword rules have 3 × cells − 1 dashes: 68 for 23 cells and 71 for 24, which is unindented.
// Kriss-kross rules have 3 × cells + 1: 70 and 73.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridIndentTest,
    ::testing::Values(
        IndentCase{"Crossword23", kActCrossword, 23, "    +" + std::string(68, '-') + "+",
                   "    |1 " + Repeat("|  ", 22) + "|"},
        IndentCase{"Crossword24", kActCrossword, 24, "+" + std::string(71, '-') + "+",
                   "|1 " + Repeat("|  ", 23) + "|"},
        IndentCase{"KrissKross23", kActKrissKrossWords, 23, "    " + std::string(70, '-'),
                   "    " + Repeat("|  ", 23) + "|  "},
        IndentCase{"KrissKross24", kActKrissKrossWords, 24, std::string(73, '-'),
                   Repeat("|  ", 24) + "|  "}),
    [](const ::testing::TestParamInfo<IndentCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lexivane::test
