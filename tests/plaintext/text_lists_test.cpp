#include <sstream>
#include <string>
#include <vector>

#include "tests/plaintext/text_fixture.h"

namespace lexivane::test {
namespace {

class TextListsTest : public TextRenderingTest {
 protected:
  // Clues numbered in turn, across first; the words do not matter here.
  static void AddClues(const std::vector<std::string>& across,
                       const std::vector<std::string>& down) {
    int number = 0;
    for (const auto& clue : across) {
      LayWord("WORD", clue, 1, 1, false);
      AddAcross(++number, PuzPlacedCount);
    }
    for (const auto& clue : down) {
      LayWord("WORD", clue, 1, 1, true);
      AddDown(++number, PuzPlacedCount);
    }
  }

  static std::string ClueLists() {
    TextOutList.clear();
    TextClueLists();
    return Rendered();
  }

  static std::string WordBank() {
    TextOutList.clear();
    TextWordBank();
    return Rendered();
  }
};

// One column wraps at the full 40 characters; continuations start with
// four blanks.
TEST_F(TextListsTest, OneColumnWrapsEntries) {
  CWPClueCol = 1;
  InstList.at(37) = "";
  InstList.at(38) = "Downward";
  AddClues({"Large grey animal with a long trunk.", "A striped animal that lives in Africa",
            "Pneumonoultramicroscopicsilicovolcanoconiosis"},
           {});
  LayWord("ZEBRA", "  ", 1, 1, true);
  AddDown(10, PuzPlacedCount);
  LayWord("ICE", " H<sub>2</sub>O in solid form ", 1, 1, true);
  AddDown(11, PuzPlacedCount);
  EXPECT_EQ(ClueLists(), Text(R"(
Across$
 1. Large grey animal with a long trunk.$
 2. A striped animal that lives in$
    Africa$
 3.$
    Pneumonoultramicroscopicsilicovolca$
    noconiosis$
Downward$
10.$
11. H2O in solid form$
)"));
  EXPECT_EQ(TextRest, "");
}

// A clue of only blanks or tabs lists its number and the dot, as the drawn
// list does; only an empty clue lists the word in its place.
TEST_F(TextListsTest, BlankClueGivesJustTheNumberAndTheDot) {
  CWPClueCol = 1;
  AddClues({"   ", "\t \t", ""}, {});
  EXPECT_EQ(ClueLists(), Text(R"(
Across$
 1.$
 2.$
 3. WORD$
Down$
)"));
}

// Continuation lines start under the clue's text, also when the number
// takes three digits.
TEST_F(TextListsTest, WrappedLinesLineUpUnderTheClueForEveryNumberWidth) {
  CWPClueCol = 1;
  const std::string clue = "Lines up under the first word of this clue";
  for (int number : {7, 42, 100, 202}) {
    LayWord("WORD", clue, 1, 1, false);
    AddAcross(number, PuzPlacedCount);
  }
  EXPECT_EQ(ClueLists(), Text(R"(
Across$
 7. Lines up under the first word of$
    this clue$
42. Lines up under the first word of$
    this clue$
100. Lines up under the first word of$
     this clue$
202. Lines up under the first word of$
     this clue$
Down$
)"));
}

struct TwoColumnCase {
  const char* name;
  std::vector<std::string> across;
  std::vector<std::string> down;
  const char* expected;
  const char* down_heading = nullptr;  // setting Inst38, when not the default
};

void PrintTo(const TwoColumnCase& c, std::ostream* os) { *os << c.name; }

class TwoColumnTest : public TextListsTest,
                      public ::testing::WithParamInterface<TwoColumnCase> {};

// The second column starts at column 20 of 40; lines wrap at 18.
TEST_P(TwoColumnTest, SetsColumnsSideBySide) {
  CWPClueCol = 2;
  if (GetParam().down_heading != nullptr) InstList.at(38) = GetParam().down_heading;
  AddClues(GetParam().across, GetParam().down);
  EXPECT_EQ(ClueLists(), Text(GetParam().expected));
  EXPECT_EQ(TextIndent, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoColumnTest,
    ::testing::Values(
        TwoColumnCase{"DownHeadingStartsSecondColumn",
                      {"A pet", "A number"},
                      {"On a foot", "Five and five"},
                      R"(
Across             Down$
 1. A pet           3. On a foot$
 2. A number        4. Five and five$
)"},
        // The first column would end with the down heading: it stays
        // there, an empty line below it.
        TwoColumnCase{"DownHeadingEndsFirstColumn",
                      {"A pet"},
                      {"On a foot", "Five and five"},
                      R"(
Across              2. On a foot$
 1. A pet           3. Five and five$
Down$
$
)"},
        // A wrapped down heading that the first column's end would split
        // starts the second column, above its entries.
        TwoColumnCase{"WrappedDownHeadingSplitByTheColumnEndStartsTheSecond",
                      {"A pet"},
                      {"On a foot", "Five and five"},
                      R"(
Across             Words that go$
 1. A pet          down the page$
                    2. On a foot$
                    3. Five and five$
)",
                      "Words that go down the page"},
        TwoColumnCase{"WrappedLinesKeepTheColumn",
                      {"Number after nine"},
                      {"Part of your foot"},
                      R"(
Across             Down$
 1. Number after    2. Part of your$
    nine               foot$
)"}),
    [](const ::testing::TestParamInfo<TwoColumnCase>& info) { return info.param.name; });

// Three columns start at 1, 13 and 26 and wrap at 11; a heading longer
// than its column wraps like a clue (it used to run into the next column).
TEST_F(TextListsTest, ThreeColumnsWrapLongHeading) {
  CWPClueCol = 3;
  InstList.at(37) = "Across clues today";
  AddClues({"A pet"}, {"On a foot"});
  EXPECT_EQ(ClueLists(), Text(R"(
Across       1. A pet     2. On a$
clues today Down             foot$
)"));
}

// Headings the teacher typed, longer than the line, wrap within their
// column in one to four columns: each column's text ends before the next
// column starts, and every word of both headings is written, in order.
TEST_F(TextListsTest, LongHeadingsWrapWithinTheirColumn) {
  const std::string across =
      "Across: find the word that fits each clue and write it in the squares from left to right";
  const std::string down =
      "Down: find the word that fits each clue and write it in the squares from top to bottom";
  for (int columns = 1; columns <= 4; ++columns) {
    SCOPED_TRACE(std::to_string(columns) + " columns");
    SetUp();
    TextLine = 60;
    CWPClueCol = columns;
    InstList.at(37) = across;
    InstList.at(38) = down;
    AddClues({"A pet"}, {"On a foot"});
    TextOutList.clear();
    TextClueLists();
    std::string words;
    for (const std::string& line : TextOutList) {
      SCOPED_TRACE(line);
      EXPECT_LE(line.size(), 60u);
      for (int column = 1; column < columns; ++column) {
        const std::size_t start = static_cast<std::size_t>(column * (60 / columns));
        // The character before a column's start is a blank.
        if (line.size() > start - 2) {
          EXPECT_EQ(line[start - 2], ' ') << "column " << column + 1;
        }
      }
      words += line + " ";
    }
    for (const std::string& heading : {across, down}) {
      std::size_t from = 0;
      std::istringstream in(heading);
      for (std::string word; in >> word;) {
        const std::size_t at = words.find(word, from);
        ASSERT_NE(at, std::string::npos) << word;
        if (columns == 1) from = at + word.size();  // one column reads straight down
      }
    }
  }
}

TEST_F(TextListsTest, FourColumnWordBank) {
  CWPClueCol = 4;
  PuzPlacedCount = 5;
  ActAuxList = {"", "ANT", "BEE", "DOG", "EMU", "GNU"};
  EXPECT_EQ(WordBank(), Text(R"(
ANT      DOG       GNU$
BEE      EMU$
)"));
}

// A word bank line has no blank to break at: it is cut after 17
// characters, then continues on lines of two blanks and 15 characters.
TEST_F(TextListsTest, WordBankCutsOverlongLine) {
  CWPClueCol = 2;
  PuzPlacedCount = 2;
  ActAuxList = {"", " A pet (3) ", "Pneumonoultramicroscopicsilicovolcanoconiosis (4)"};
  EXPECT_EQ(WordBank(), Text(R"(
A pet (3)            lcanoconiosis$
Pneumonoultramicr    (4)$
  oscopicsilicovo$
)"));
}

TEST_F(TextListsTest, OneColumnWordBankWrapsAtFullWidth) {
  CWPClueCol = 1;
  PuzPlacedCount = 2;
  ActAuxList = {"", "Animal that carries its house on its back (5)", "Busy insect (3)"};
  EXPECT_EQ(WordBank(), Text(R"(
Animal that carries its house on its$
  back (5)$
Busy insect (3)$
)"));
}

// A bank the engine left over holds fewer lines than the layout placed
// words: only the lines that are there are read.
TEST_F(TextListsTest, WordBankShorterThanPlacedCount) {
  CWPClueCol = 1;
  PuzPlacedCount = 3;
  ActAuxList = {"", "CAT"};
  EXPECT_EQ(WordBank(), "CAT$\n");
  ActAuxList.clear();
  EXPECT_EQ(WordBank(), "");
}

// Only an edited settings file holds another column count; nothing is
// listed then.
TEST_F(TextListsTest, ColumnCountOutOfRangeWritesNoLine) {
  AddClues({"A pet"}, {"On a foot"});
  PuzPlacedCount = 2;
  ActAuxList = {"", "CAT", "TOE"};
  for (int columns : {0, 5, -1}) {
    CWPClueCol = columns;
    EXPECT_EQ(ClueLists(), "") << columns;
    EXPECT_EQ(WordBank(), "") << columns;
  }
}

}  // namespace
}  // namespace lexivane::test
