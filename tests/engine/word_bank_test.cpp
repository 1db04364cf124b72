/*
 * Tests PuzMakeWordBank, which rewrites ActAuxList from the placed words and clues in the form the
 * current activity asks for. Placed lists keep an empty entry at index 0, as SetPlaced builds
 * them, and a written bank also starts with an empty line followed by its lines sorted by
 * character code.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/layout_test_support.h"

namespace lexivane {
namespace {

struct BankCase {
  const char* name;
  int activity;
  test::WordClues placed;
  StringList expected;
};

void PrintTo(const BankCase& c, std::ostream* os) { *os << c.name; }

class WordBankTest : public ::testing::TestWithParam<BankCase> {
 protected:
  void SetUp() override { test::ResetLayout(20, 15); }

  // Index 0 stays empty, and PuzPlacedCount counts only the entries after it.
  static void SetPlaced(const test::WordClues& placed) {
    PuzPlacedWords.assign(1, "");
    PuzPlacedClues.assign(1, "");
    for (const auto& [word, clue] : placed) {
      PuzPlacedWords.push_back(word);
      PuzPlacedClues.push_back(clue);
    }
    PuzPlacedCount = static_cast<int>(placed.size());
  }
};

TEST_P(WordBankTest, LinesAreWrittenForTheKindAndSortedByCharacterCode) {
  const BankCase& c = GetParam();
  CurActivity = c.activity;
  SetPlaced(c.placed);
  // "old" stands for an earlier bank, so each case shows whether it is replaced or kept.
  ActAuxList = {"old"};
  PuzMakeWordBank();
  EXPECT_EQ(ActAuxList, c.expected);
}

// Given out of order, so each bank shows the sorting.
const test::WordClues kToeCat{{"TOE", "Part of a foot"}, {"CAT", "a pet"}};

// By character code, 'P' (80) sorts before 'a' (97), byte 0xC9 after 'Z' (90), and CAT before
// CATS; with one placed word the old bank stays, and a crossword gets just the empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordBankTest,
    ::testing::Values(
        BankCase{"Words", kActKrissKrossWords, kToeCat, {"", "CAT", "TOE"}},
        BankCase{"CluesCapitalFirst", kActKrissKrossClues, kToeCat,
                 {"", "Part of a foot (3)", "a pet (3)"}},
        BankCase{"FirstLetters", kActKrissKrossFirstLetter, kToeCat,
                 {"", "C___ (3)", "T___ (3)"}},
        BankCase{"FirstLetterOfALongWord", kActKrissKrossFirstLetter,
                 {{"ABCDEFGHIJKLMNOPQRST", "x"}, {"OX", "y"}},
                 {"", "A" + std::string(18, '_') + " (20)", "O__ (2)"}},
        BankCase{"AccentedLetterSortsByItsCode", kActKrissKrossWords,
                 {{"\xC9" "COLE", "school"}, {"ZOO", "zoo"}, {"ECHO", "echo"}},
                 {"", "ECHO", "ZOO", "\xC9" "COLE"}},
        BankCase{"ShorterBeginningComesFirst", kActKrissKrossWords,
                 {{"CATS", "c"}, {"CAT", "c"}, {"CAB", "c"}},
                 {"", "CAB", "CAT", "CATS"}},
        BankCase{"FewerThanTwoWordsKeepsTheOldBank", kActKrissKrossWords,
                 {{"CAT", "a pet"}}, {"old"}},
        BankCase{"CrosswordHasNoBank", kActCrossword, kToeCat, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexivane
