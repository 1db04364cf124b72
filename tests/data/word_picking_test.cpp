/*
 * Tests how PrepareActivityWords moves words from the loaded lists (WLWordList, WLClueList) into
 * PickWordList and PickClueList. It also covers how ShuffleActivityWords orders them into
 * ActWordList and ActClueList, and how RotateWordLists turns each list. Every list keeps an empty
 * placeholder at index 0. Up to 199 usable words are taken in list order; at 200 or more, 200 are
 * drawn through the installed random source, which Scripted makes repeatable. The build also sets
 * ActError, ActWordCount and ActLeftOutWords, and the tests check the order of its error checks,
 * words holding "#" and when the left-out words count as changed.
 */
#include "data/word_picking.h"

#include "data/wordlist_entries.h"
#include "tests/data/word_list_test_base.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace lexivane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Word "wN" always carries clue "cN", so the number still pairs them after picking and
// capitalising ("w7" becomes "W7").
std::vector<std::pair<std::string, std::string>> NumberedEntries(int n) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 1; i <= n; ++i) {
    const std::string number = std::to_string(i);
    entries.emplace_back("w" + number, "c" + number);
  }
  return entries;
}

// Draws the given numbers in turn, then fails the test if asked for more.
RandomSource Scripted(std::vector<int> draws) {
  // Each call returns the next scripted value and checks it is below n, the range asked for; an
  // empty script makes any draw fail the test, proving no drawing happens.
  return [draws = std::move(draws), next = std::size_t{0}](int n) mutable {
    if (next >= draws.size()) {
      ADD_FAILURE() << "more draws than scripted";
      // Returning 0 lets the code under test carry on after the failure is recorded.
      return 0;
    }
    int value = draws[next++];
    EXPECT_LT(value, n);
    return value;
  };
}

class PickingTest : public test::WordListTest {
 protected:
  void SetUp() override {
    WordListTest::SetUp();
    // Crossword with clues required; the cases below show 1 is the value ActError keeps when the
    // words are ready.
    CurActivity = kActCrossword;
    MissingClues = 0;
    ActError = 1;
  }
};

TEST_F(PickingTest, A199WordListIsTakenInListOrder) {
  LoadList(NumberedEntries(199));
  SetRandomSource(Scripted({}));
  PrepareActivityWords();
  EXPECT_EQ(ActWordCount, 199);
  ASSERT_EQ(PickWordList.size(), 200u);
  // Picked words are capitalised at the same index: "w5" becomes "W5".
  for (int i = 1; i <= 199; ++i) EXPECT_EQ(PickWordList[i], 'W' + std::to_string(i));
  EXPECT_EQ(PickClueList[199], "c199");
  EXPECT_EQ(ActError, 1);
}

TEST_F(PickingTest, A200WordListIsTakenWholeInTheDrawnOrder) {
  LoadList(NumberedEntries(200));
  std::vector<int> draws;
  std::vector<std::string> expected{""};
  // Draw k picks usable word k + 1, so 199 down to 0 gives W200 down to W1; the extra 199 drawn
  // after 150 repeats an earlier pick, is skipped, and costs one more draw.
  for (int i = 199; i >= 0; --i) {
    draws.push_back(i);
    if (i == 150) draws.push_back(199);  // a repeat is drawn again
    expected.push_back("W" + std::to_string(i + 1));
  }
  SetRandomSource(Scripted(draws));
  PrepareActivityWords();
  EXPECT_EQ(ActWordCount, 200);
  EXPECT_THAT(PickWordList, ElementsAreArray(expected));
  EXPECT_EQ(PickClueList[1], "c200");
}

TEST_F(PickingTest, A500WordListGives200DifferentWords) {
  LoadList(NumberedEntries(500));
  // No script is installed here, so only distinctness and word–clue pairing are checked, not
  // order.
  PrepareActivityWords();
  EXPECT_EQ(ActWordCount, 200);
  std::set<std::string> distinct(PickWordList.begin() + 1, PickWordList.end());
  EXPECT_EQ(distinct.size(), 200u);
  for (std::size_t i = 1; i < PickWordList.size(); ++i) {
    const std::string number = PickWordList[i].substr(1);
    EXPECT_EQ(PickClueList[i], "c" + number);
  }
}

TEST_F(PickingTest, EmptyWordsAreSkippedAndNotCounted) {
  auto entries = NumberedEntries(250);
  // Every fifth entry from index 0 becomes empty. Draws 0..199 index the whole list, not the
  // usable words. The 40 empty entries among the first 200 are dropped without a redraw, which
  // gives 160 words. The first pick is "W2" because w1 was emptied.
  for (int i = 0; i < 250; i += 5) entries[static_cast<std::size_t>(i)].first = "";
  LoadList(entries);
  std::vector<int> draws;
  for (int i = 0; i < 200; ++i) draws.push_back(i);
  SetRandomSource(Scripted(draws));
  PrepareActivityWords();
  EXPECT_EQ(ActWordCount, 160);
  EXPECT_EQ(PickWordList.size(), 161u);
  EXPECT_EQ(PickWordList[1], "W2");
  EXPECT_EQ(PickClueList[1], "c2");
  EXPECT_EQ(std::count(PickWordList.begin() + 1, PickWordList.end(), ""), 0);
}

TEST_F(PickingTest, ActErrorFollowsTheOrderOfTheChecks) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> entries;
    bool loaded;
    int missing_clues;
    int error;
  };
  // No usable word gives 3; a missing clue gives 5 unless MissingClues allows it; otherwise a
  // single word gives 4, else 1. "one word without a clue" gives 5, not 4, so the clue check comes
  // first.
  const Case cases[] = {
      {"no list loaded", {}, false, 0, 3},
      {"only the placeholder", {}, true, 0, 3},
      {"only empty words", {{"", "c"}, {"", ""}}, true, 0, 3},
      {"one word", {{"cat", "pet"}}, true, 0, 4},
      {"one word without a clue", {{"cat", ""}}, true, 0, 5},
      {"a clue missing", {{"cat", "pet"}, {"ox", ""}}, true, 0, 5},
      {"missing clues allowed", {{"cat", "pet"}, {"ox", ""}}, true, 1, 1},
      {"one word, missing clues allowed", {{"cat", ""}}, true, 1, 4},
      {"ready", {{"cat", "pet"}, {"ox", "big"}}, true, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing between cases means "no list loaded" lacks even the placeholder.
    ClearWordLists();
    if (c.loaded) LoadList(c.entries);
    MissingClues = c.missing_clues;
    ActError = 1;
    PrepareActivityWords();
    EXPECT_EQ(ActError, c.error);
  }
}

// "#" marks a block in the grid: a word holding it is left out, named as
// the list spells it, and the least number of words counts without it.
TEST_F(PickingTest, WordsHoldingTheBlockMarkAreLeftOutAndNamed) {
  struct Case {
    const char* name;
    int activity;
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> picked;
    std::vector<std::string> clues;
    std::vector<std::string> left_out;
    int error;
  };
  // Left-out words keep the list's spelling, blank included as in "c #", while picks lose blanks
  // and are capitalised. When one or no word remains after removal, the error is 4, not 3, and a
  // removed word's missing clue raises no 5.
  const Case cases[] = {
      {"music list",
       kActCrossword,
       {{"F#minor", "a key"}, {"scale", "steps"}, {"C#", "a note"}, {"chord", "notes"}},
       {"", "SCALE", "CHORD"},
       {"", "steps", "notes"},
       {"F#minor", "C#"},
       1},
      {"kriss-kross, a blank before the mark",
       kActKrissKrossFirstLetter,
       {{"c #", "a note"}, {"scale", "steps"}, {"chord", "notes"}, {"#", "sharp"}},
       {"", "SCALE", "CHORD"},
       {"", "steps", "notes"},
       {"c #", "#"},
       1},
      {"one word left", kActKrissKrossWords, {{"C#", "a note"}, {"scale", "steps"}},
       {"", "SCALE"}, {"", "steps"}, {"C#"}, 4},
      {"no word left", kActCrossword, {{"C#", "a note"}, {"F#", "a note"}}, {""}, {""},
       {"C#", "F#"}, 4},
      {"a left-out word lacks its clue", kActKrissKrossClues,
       {{"C#", ""}, {"scale", "steps"}, {"chord", "notes"}},
       {"", "SCALE", "CHORD"}, {"", "steps", "notes"}, {"C#"}, 1},
      {"nothing to leave out", kActCrossword, {{"scale", "steps"}, {"chord", "notes"}},
       {"", "SCALE", "CHORD"}, {"", "steps", "notes"}, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWordLists();
    // A stale entry proves the left-out list is replaced, including by an empty one.
    ActLeftOutWords = {"stale"};
    LoadList(c.entries);
    CurActivity = c.activity;
    ActError = 1;
    PrepareActivityWords();
    EXPECT_THAT(PickWordList, ElementsAreArray(c.picked));
    EXPECT_THAT(PickClueList, ElementsAreArray(c.clues));
    // ActWordCount excludes the placeholder.
    EXPECT_EQ(ActWordCount, static_cast<int>(c.picked.size()) - 1);
    EXPECT_THAT(ActLeftOutWords, ElementsAreArray(c.left_out));
    EXPECT_EQ(ActError, c.error);
  }
}

// The "#" words go before the pick of at most 200, so a long list still
// gives the puzzle as many words as fit.
TEST_F(PickingTest, WordsHoldingTheBlockMarkAreLeftOutBeforeThePick) {
  struct Case {
    const char* name;
    int entries;
    bool drawn;
  };
  const Case cases[] = {
      {"205 entries, 195 that fit, taken in list order", 205, false},
      {"210 entries, 200 that fit, drawn", 210, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto entries = NumberedEntries(c.entries);
    std::vector<std::string> fitting{""}, left_out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // Ten "#" words spread through the list, the first and the last among them.
      if ((i % 23 == 0 && i <= 184) || i + 1 == entries.size()) {
        entries[i].first += "#";
        left_out.push_back(entries[i].first);
      } else {
        fitting.push_back("W" + std::to_string(i + 1));
      }
    }
    ASSERT_EQ(left_out.size(), 10u);
    LoadList(entries);
    std::vector<int> draws;
    if (c.drawn) {
      for (int k = 199; k >= 0; --k) draws.push_back(k);
      // Draws 199 down to 0 over the 200 fitting words reverse them, which shows that the draws
      // index the list after the "#" words are removed.
      std::reverse(fitting.begin() + 1, fitting.end());
    }
    SetRandomSource(Scripted(draws));
    ActError = 1;
    PrepareActivityWords();
    EXPECT_EQ(ActWordCount, c.entries - 10);
    EXPECT_THAT(PickWordList, ElementsAreArray(fitting));
    EXPECT_THAT(ActLeftOutWords, ElementsAreArray(left_out));
    EXPECT_EQ(ActError, 1);
  }
}

// The build names the left-out words when they differ from those of the
// last build from the loaded list; reading or clearing the list forgets them.
TEST_F(PickingTest, LeftOutWordsChangeOnlyWithTheList) {
  const std::vector<std::pair<std::string, std::string>> music{
      {"F#minor", "a key"}, {"scale", "steps"}, {"C#", "a note"}, {"chord", "notes"}};
  // Each build reports whether its left-out words differ from the previous build's.
  auto build = [] {
    ActError = 1;
    PrepareActivityWords();
    return LeftOutWordsChanged();
  };
  LoadList(music);
  EXPECT_TRUE(build());
  EXPECT_FALSE(build()) << "built again";
  // Rotation reorders the list but leaves the same "#" words, so no change is reported.
  RotateWordLists();
  EXPECT_FALSE(build()) << "the same words in another order, as New leaves them";
  *std::find(WLWordList.begin(), WLWordList.end(), "C#") = "C sharp";
  EXPECT_TRUE(build()) << "an edit that changes them";
  EXPECT_FALSE(build());
  // Reading a list forgets the remembered left-out words, so the same list counts as changed
  // again.
  ClearListsBeforeReading();
  LoadList(music);
  EXPECT_TRUE(build()) << "the list read again";
  ClearWordLists();
  LoadList(music);
  EXPECT_TRUE(build()) << "the list cleared and typed again";
  LoadList({{"scale", "steps"}, {"chord", "notes"}});
  EXPECT_TRUE(build()) << "none left out any more";
  EXPECT_FALSE(build());
}

TEST_F(PickingTest, NoWordsLeavesThePickedListsAsFarAsTheyGot) {
  // With nothing loaded, both lists end empty, without even a placeholder; a list holding only an
  // empty word yields just the placeholder and a count of 0.
  PickWordList = {"", "old"};
  ActWordList = {"", "old"};
  ClearWordLists();
  PrepareActivityWords();
  EXPECT_THAT(PickWordList, IsEmpty());
  EXPECT_THAT(ActWordList, IsEmpty());
  LoadList({{"", "c"}});
  PrepareActivityWords();
  EXPECT_THAT(PickWordList, ElementsAre(""));
  EXPECT_EQ(ActWordCount, 0);
}

TEST_F(PickingTest, WordsLoseBlanksAndAreCapitalisedButCluesStay) {
  // Blanks are removed even inside a word, and every byte of the word is expected to change as
  // listed, while clues keep their outer blanks; the crossword build sets ActMinWords to 2.
  LoadList({{"ice cream", " cold, sweet "},
            {"caf\xE9 cr\xE8me", "drink"},
            {"\xFF\x9A\x9C\x9E", "odd"},
            {"stra\xDF\x65 \xB5", "street"}});
  PrepareActivityWords();
  EXPECT_THAT(PickWordList, ElementsAre("", "ICECREAM", "CAF\xC9\x43R\xC8ME", "\x9F\x8A\x8C\x8E",
                                        "STRA\xDF\x45\xB5"));
  EXPECT_THAT(PickClueList, ElementsAre("", " cold, sweet ", "drink", "odd", "street"));
  EXPECT_EQ(ActMinWords, 2);
}

TEST_F(PickingTest, ShuffleFollowsTheDrawnOrderRedrawingRepeats) {
  PickWordList = {"", "A", "B", "C"};
  PickClueList = {"", "a", "b", "c"};
  // Draws index entries 1..3 from 0: 2 takes C, 2 again is a repeat and redrawn, 0 takes A, 2
  // repeats, 1 takes B, giving C, A, B.
  SetRandomSource(Scripted({2, 2, 0, 2, 1}));
  ShuffleActivityWords();
  EXPECT_THAT(ActWordList, ElementsAre("", "C", "A", "B"));
  EXPECT_THAT(ActClueList, ElementsAre("", "c", "a", "b"));
}

TEST_F(PickingTest, ShuffleOfOneOrNoEntries) {
  PickWordList = {"", "A"};
  PickClueList = {"", "a"};
  // The old three-entry list is replaced entirely, not overwritten in place.
  ActWordList = {"", "old", "older"};
  ShuffleActivityWords();
  EXPECT_THAT(ActWordList, ElementsAre("", "A"));
  EXPECT_THAT(ActClueList, ElementsAre("", "a"));
  PickWordList.clear();
  PickClueList.clear();
  // Empty pick lists still give lists that hold the placeholder.
  ShuffleActivityWords();
  EXPECT_THAT(ActWordList, ElementsAre(""));
  EXPECT_THAT(ActClueList, ElementsAre(""));
}

TEST_F(PickingTest, RotateMovesTheFirstEntryToTheEndOfEachList) {
  LoadList({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  PickWordList = {"", "A", "B"};
  PickClueList = {""};
  ActWordList = {"", "X", "Y", "Z"};
  ActClueList = {};
  // Only entries after the placeholder turn; a list holding just the placeholder stays as it is.
  RotateWordLists();
  EXPECT_THAT(WLWordList, ElementsAre("", "b", "c", "a"));
  EXPECT_THAT(WLClueList, ElementsAre("", "2", "3", "1"));
  EXPECT_THAT(PickWordList, ElementsAre("", "B", "A"));
  EXPECT_THAT(PickClueList, ElementsAre(""));
  EXPECT_THAT(ActWordList, ElementsAre("", "Y", "Z", "X"));
  RotateWordLists();
  // Three turns of a three-entry list restore its first order.
  RotateWordLists();
  EXPECT_THAT(WLWordList, ElementsAre("", "a", "b", "c"));
  EXPECT_THAT(WLClueList, ElementsAre("", "1", "2", "3"));
}

TEST_F(PickingTest, RotateNeedsAnEntryInTheLoadedList) {
  // Only the placeholder is loaded, so rotation must leave even ActWordList's entries alone and
  // must not mark the list modified.
  LoadList({});
  ActWordList = {"", "X", "Y"};
  WLModified = 0;
  RotateWordLists();
  EXPECT_THAT(ActWordList, ElementsAre("", "X", "Y"));
  EXPECT_EQ(WLModified, 0);
}

}  // namespace
}  // namespace lexivane
