/*
 * Tests the reader, writer, merger and puzzle-add path for the older ".WL" layout. That layout is
 * a count line, a topic line in quotes, then one line per entry holding a quoted word followed
 * directly by a quoted clue. Each test sets the shared globals through the WordListTest fixture,
 * calls one free function, and then checks those globals and the collected messages_. Word and
 * clue lists are 1-based, with an empty placeholder at index 0. A damaged file is handled in two
 * ways: the plain reader reports it as a message and keeps only the placeholders, while merging
 * and adding throw AppError and leave the earlier lists as they were.
 */
#include "data/wordlist_wl.h"

#include "platform/errors.h"
#include "tests/data/word_list_test_base.h"

#include <gmock/gmock.h>

namespace lexivane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The exact text a damaged file puts into messages_; the tests compare against it whole.
constexpr const char* kCorrupt = "Error - Corrupt Word List File";

// Builds a file whose count and number of entry lines may differ, so over- and under-counts can be
// tested; WLFileOf(2, 1) gives " 2\r\n\"Many\"\r\n\"w1\"\"c1\"\r\n".
std::string WLFileOf(int count, int entries) {
  std::string text = " " + std::to_string(count) + "\r\n\"Many\"\r\n";
  for (int i = 1; i <= entries; ++i)
    text += "\"w" + std::to_string(i) + "\"\"c" + std::to_string(i) + "\"\r\n";
  return text;
}

// OpenFile writes the bytes as list.WL and gives the reader only the base name, so each case reads
// exactly the bytes it supplies.
class WlTest : public test::WordListTest {
 protected:
  void OpenFile(const std::string& bytes) {
    WriteFile("list.WL", bytes);
    WLName1 = "list";
    ReadWordListWL();
  }
};

// The extension, action count and pick list are preset to stale values so the test shows the
// reader ignores the first and clears the other two.
TEST_F(WlTest, ReadsCountTopicAndEntries) {
  WordListExt = ".wlc";  // the extension read is always ".WL"
  ActWordCount = 3;
  PickWordList = {"", "old"};
  OpenFile(Fixture("animals.WL"));
  EXPECT_EQ(WLTopic, "Animals");
  EXPECT_THAT(WLWordList, ElementsAre("", "cat", "ox", "ice cream"));
  EXPECT_THAT(WLClueList, ElementsAre("", "a small pet", "", "cold"));
  EXPECT_EQ(WLWordCount, 3);
  EXPECT_EQ(ActWordCount, 0);
  EXPECT_THAT(PickWordList, IsEmpty());
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(WlTest, ReadsEntryLinesByTheirQuotes) {
  struct Case {
    const char* line;
    const char* word;
    const char* clue;
  };
  const Case cases[] = {
      {"\"cat\"\"a pet\"", "cat", "a pet"},
      {"\"ox\"\"\"", "ox", ""},
      {"\"ox\"\"", "ox", ""},
      {"\"a \"b\"\"c\"", "a ", ""},    // a word with a quote is cut and loses its clue
      {"\"no quotes at all", "", ""},
      {"\"w\"\"clue without end", "w", ""},
      {"\"", "", ""},
      {"\"\"\"\"", "", ""},
  };
  // Each line is wrapped in a file that counts one entry under topic "T", so only the entry
  // parsing varies.
  for (const auto& c : cases) {
    OpenFile(std::string(" 1\r\n\"T\"\r\n") + c.line + "\r\n");
    EXPECT_THAT(WLWordList, ElementsAre("", c.word)) << c.line;
    EXPECT_THAT(WLClueList, ElementsAre("", c.clue)) << c.line;
  }
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(WlTest, CountMaySitAfterBlankLinesAndBeforeOtherText) {
  // LF-only line ends are accepted, and the count is still found after lines holding only blanks
  // and a tab.
  OpenFile("\r\n \t\r\n  2 entries follow\n\"T\"\n\"a\"\"b\"\n\"c\"\"d\"\n");
  EXPECT_THAT(WLWordList, ElementsAre("", "a", "c"));
  EXPECT_EQ(WLTopic, "T");
}

TEST_F(WlTest, TopicLosesOnlyItsEnclosingQuotes) {
  // Only a quote at the very start or end is stripped, so surrounding blanks stop the stripping; a
  // lone quote counts as both and leaves an empty topic.
  const std::pair<const char*, const char*> cases[] = {
      {"\"Birds\"", "Birds"}, {"Birds", "Birds"}, {"\"Birds", "Birds"},
      {" \"Birds\" ", " \"Birds\" "}, {"\"", ""}};
  for (const auto& [line, topic] : cases) {
    OpenFile(std::string(" 1\r\n") + line + "\r\n\"w\"\"\"\r\n");
    EXPECT_EQ(WLTopic, topic) << line;
  }
}

// The count says how many entries are read, however many that is; lines
// past them are not read.
TEST_F(WlTest, ReadsAsManyEntriesAsTheCountSays) {
  // Counts above 202 check that the reader sets no cap of its own. In the last case 260 lines
  // follow a count of 250, and the ten extra lines are never read.
  const std::pair<int, int> cases[] = {{202, 202}, {203, 203}, {250, 250}, {1000, 1000},
                                       {250, 260}};
  for (const auto& [count, lines] : cases) {
    SCOPED_TRACE(std::to_string(count) + " of " + std::to_string(lines));
    OpenFile(WLFileOf(count, lines));
    EXPECT_EQ(WLWordCount, count);
    // ASSERT rather than EXPECT because back() below is only meaningful at this size, which is
    // count plus the placeholder.
    ASSERT_EQ(WLWordList.size(), static_cast<std::size_t>(count) + 1);
    ASSERT_EQ(WLClueList.size(), WLWordList.size());
    EXPECT_EQ(WLWordList[1], "w1");
    EXPECT_EQ(WLWordList.back(), "w" + std::to_string(count));
    EXPECT_EQ(WLClueList.back(), "c" + std::to_string(count));
  }
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(WlTest, NoEntriesGivesListsWithoutPlaceholders) {
  // A zero count, an empty file and a negative count each give empty lists with no placeholder.
  // The negative count shows that its entry line is never read.
  for (const char* text : {" 0\r\n\"T\"\r\n", "", " -5\r\n\"T\"\r\n\"a\"\"b\"\r\n"}) {
    // The list is preloaded and marked modified so the test shows it is replaced and WLModified is
    // cleared.
    LoadList({{"a", "b"}});
    WLModified = 4;
    OpenFile(text);
    EXPECT_THAT(WLWordList, IsEmpty()) << text;
    EXPECT_THAT(WLClueList, IsEmpty()) << text;
    EXPECT_EQ(WLWordCount, 0) << text;
    EXPECT_EQ(WLModified, 0) << text;
  }
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(WlTest, CorruptFileIsReportedAndLeavesOnlyPlaceholders) {
  // Covers a non-numeric count, a count too large for int, too few or empty entry lines, a missing
  // topic and signs given more than once.
  const std::string cases[] = {
      "abc\r\n\"T\"\r\n\"a\"\"b\"\r\n",
      "99999999999999\r\n\"T\"\r\n\"a\"\"b\"\r\n",
      " 12abc\r\n\"T\"\r\n",
      " 3\r\n\"T\"\r\n\"a\"\"b\"\r\n",           // fewer entries than counted
      " 2\r\n\"T\"\r\n\r\n\"a\"\"b\"\r\n",         // an empty entry line
      " 1\r\n",                                 // no topic, no entry
      " +-3\r\n\"T\"\r\n",                      // one sign at most
      " -+3\r\n\"T\"\r\n",
      " ++3\r\n\"T\"\r\n",
      " +\r\n\"T\"\r\n",
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    // Cleared on each pass so ElementsAre proves that exactly one message is raised per file.
    messages_.clear();
    LoadList({{"a", "b"}});
    ActWordCount = 2;
    OpenFile(text);
    EXPECT_THAT(messages_, ElementsAre(kCorrupt));
    EXPECT_THAT(WLWordList, ElementsAre(""));
    EXPECT_THAT(WLClueList, ElementsAre(""));
    EXPECT_EQ(WLWordCount, 0);
    EXPECT_EQ(ActWordCount, 0);
  }
}

TEST_F(WlTest, NulBytesAreTextNotDamage) {
  // The length 20 keeps the embedded NULs: 4 bytes of count line, 5 of topic and 11 of entry line.
  OpenFile(std::string(" 1\r\n\"T\"\r\n\"a\0b\"\"c\0\"\r\n", 20));
  EXPECT_THAT(messages_, IsEmpty());
  EXPECT_THAT(WLWordList, ElementsAre("", std::string("a\0b", 3)));
  EXPECT_THAT(WLClueList, ElementsAre("", std::string("c\0", 2)));
}

TEST_F(WlTest, CorruptFileKeepsTheTopicReadBeforeTheDamage) {
  // The first file fails at its count line before any topic is read, so "before" stays. The second
  // fails only for missing entries, after its topic "Later" has been taken.
  WLTopic = "before";
  OpenFile("x\r\n\"Later\"\r\n");
  EXPECT_EQ(WLTopic, "before");
  OpenFile(" 4\r\n\"Later\"\r\n");
  EXPECT_EQ(WLTopic, "Later");
  EXPECT_THAT(messages_, ElementsAre(kCorrupt, kCorrupt));
}

TEST_F(WlTest, AFolderInPlaceOfTheFileIsACorruptFile) {
  // A folder at the path is reported as the same corrupt-file message and is not thrown.
  std::filesystem::create_directory(PathOf("list.WL"));
  WLName1 = "list";
  ReadWordListWL();
  EXPECT_THAT(messages_, ElementsAre(kCorrupt));
  EXPECT_THAT(WLWordList, ElementsAre(""));
}

TEST_F(WlTest, MissingFileIsNoError) {
  // A missing file empties the lists completely, with no placeholder, but keeps the topic and
  // raises no message.
  WLTopic = "kept";
  LoadList({{"a", "b"}});
  WLName1 = "absent";
  ReadWordListWL();
  EXPECT_THAT(WLWordList, IsEmpty());
  EXPECT_EQ(WLTopic, "kept");
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(WlTest, WritesTheOldLayoutAndReadsItBack) {
  WLName1 = "out";
  // The lower-case extension and the topic info are set to show that the writer uses neither: the
  // file is "out.WL" and holds no info.
  WordListExt = ".wl";
  WLTopic = "Farm";
  WLTopicInfo = "not stored";
  LoadList({{"cat", "a pet"}, {"ox", ""}, {"caf\xE9", "x"}});
  WLModified = 4;
  WriteWordListWL();
  // The count is written with a leading blank, lines end in CRLF, and an empty clue becomes a pair
  // of adjacent quotes.
  EXPECT_EQ(FileText("out.WL"),
            " 3\r\n\"Farm\"\r\n\"cat\"\"a pet\"\r\n\"ox\"\"\"\r\n\"caf\xE9\"\"x\"\r\n");
  EXPECT_EQ(WLModified, 0);
  ReadWordListWL();
  EXPECT_THAT(WLWordList, ElementsAre("", "cat", "ox", "caf\xE9"));
  EXPECT_THAT(WLClueList, ElementsAre("", "a pet", "", "x"));
}

TEST_F(WlTest, AListOver202IsWrittenAndReadBackWhole) {
  WLName1 = "big";
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 1; i <= 250; ++i) entries.emplace_back('w' + std::to_string(i), "c");
  LoadList(entries);
  // The words are copied before writing, so the read-back can be compared against them.
  const StringList words = WLWordList;
  WriteWordListWL();
  // rfind with position 0 checks that the file starts with the count line " 250\r\n".
  EXPECT_EQ(FileText("big.WL").rfind(" 250\r\n", 0), 0u);
  EXPECT_THAT(FileText("big.WL"), HasSubstr("\"w250\"\"c\""));
  ReadWordListWL();
  EXPECT_EQ(WLWordCount, 250);
  EXPECT_EQ(WLWordList, words);
}

// What the older format is said to lose is exactly what a write and a
// read lose: a list it holds comes back whole, any other does not.
TEST_F(WlTest, WhatTheOlderFormatLosesIsWhatAWriteAndReadLose) {
  // Checks that WhatWLFormatLoses predicts exactly what a write followed by a read loses.
  // quotedEntries counts entries with a quote in the word or the clue, and firstQuotedEntry is the
  // lowest such 1-based index. In "quotes in two entries", entry 4's word and entry 2's clue give
  // 2 and 2. A quote in the topic is not counted, because the topic keeps its inner quotes.
  struct Case {
    const char* name;
    int entries;           // "w1".."wN" with clues "c1".."cN"
    int quotedWord;        // an entry whose word gets a double quote, or 0
    int quotedClue;        // an entry whose clue gets one, or 0
    const char* topic;
    const char* info;
    int quotedEntries;     // what it is said to lose
    int firstQuoted;
  };
  const Case cases[] = {
      {"a short list", 3, 0, 0, "Farm", "", 0, 0},
      {"202 entries", 202, 0, 0, "Farm", "", 0, 0},
      {"a quote in the topic", 3, 0, 0, "Say \"moo\"", "", 0, 0},
      {"203 entries", 203, 0, 0, "Farm", "", 0, 0},
      {"250 entries", 250, 0, 0, "Farm", "", 0, 0},
      {"a quote in a word", 3, 2, 0, "Farm", "", 1, 2},
      {"a quote in a clue", 3, 0, 3, "Farm", "", 1, 3},
      {"quotes in two entries", 5, 4, 2, "Farm", "", 2, 2},
      {"the extra information", 3, 0, 0, "Farm", "Spring term, unit 3", 0, 0},
      {"everything at once", 250, 0, 17, "Farm", "Spring term, unit 3", 1, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 1; i <= c.entries; ++i)
      entries.emplace_back("w" + std::to_string(i), "c" + std::to_string(i));
    if (c.quotedWord > 0) entries[c.quotedWord - 1].first = "say \"moo\"";
    if (c.quotedClue > 0) entries[c.quotedClue - 1].second = "He said \"moo\" twice";
    LoadList(entries);
    WLTopic = c.topic;
    WLTopicInfo = c.info;
    const WLFormatLosses losses = WhatWLFormatLoses();
    EXPECT_EQ(losses.quotedEntries, c.quotedEntries);
    EXPECT_EQ(losses.firstQuotedEntry, c.firstQuoted);
    EXPECT_EQ(losses.extraInfo, c.info[0] != '\0');

    const StringList words = WLWordList, clues = WLClueList;
    WLName1 = "round";
    WriteWordListWL();
    WLTopicInfo.clear();  // the reader keeps what it finds, and the file holds none
    ReadWordListWL();
    // The info is cleared before the read, so it matches only when none was set; that is the
    // extraInfo loss.
    const bool whole = WLWordList == words && WLClueList == clues && WLTopic == c.topic &&
                       WLTopicInfo == c.info;
    EXPECT_EQ(whole, losses.None());
  }
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(WlTest, WriterReplacesAFileWhoseNameDiffersInCase) {
  // The writer finds the existing file despite the different case and overwrites it under its own
  // name "Birds.wl" instead of creating "birds.WL".
  WriteFile("Birds.wl", Fixture("animals.WL"));
  WLName1 = "birds";
  WLTopic = "Birds";
  LoadList({{"owl", "hoots"}});
  WriteWordListWL();
  EXPECT_EQ(FileText("Birds.wl"), " 1\r\n\"Birds\"\r\n\"owl\"\"hoots\"\r\n");
  EXPECT_FALSE(FileExists(PathOf("birds.WL")));
}

TEST_F(WlTest, WritesNothingWithoutNameOrEntries) {
  WLName1 = "";
  LoadList({{"owl", "hoots"}});
  WriteWordListWL();
  WLName1 = "none";
  LoadList({});
  WriteWordListWL();
  // An empty name and an empty list each write nothing, so the test folder stays empty.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 0);
}

class WlMergeTest : public WlTest {
 protected:
  // The held list has "Ox" with a capital letter and unsaved edits, so the tests can show
  // case-sensitive matching and an untouched WLModified.
  void SetUp() override {
    WlTest::SetUp();
    WLTopic = "Mine";
    LoadList({{"cat", "pet"}, {"Ox", "big"}});
    WLModified = 4;
    MergeName = "other";
  }
};

TEST_F(WlMergeTest, AddsOnlyWordsNotYetHeldComparingCase) {
  // The file offers "cat", which is already held; "ox", which differs from "Ox" only in case; and
  // "yak" twice.
  WriteFile("other.wl", " 4\r\n\"Other\"\r\n\"cat\"\"x\"\r\n\"ox\"\"\"\r\n\"yak\"\"hairy\"\r\n"
                        "\"yak\"\"again\"\r\n");
  MergeWordListWL();
  // Only the first "yak" is taken, with its clue, and "cat" keeps its own clue. The count of 4 is
  // the 2 held words plus "ox" and "yak".
  EXPECT_THAT(WLWordList, ElementsAre("", "cat", "Ox", "ox", "yak"));
  EXPECT_THAT(WLClueList, ElementsAre("", "pet", "big", "", "hairy"));
  EXPECT_EQ(WLWordCount, 4);
  EXPECT_EQ(WLTopic, "Mine");
  EXPECT_EQ(WLModified, 4);
}

TEST_F(WlMergeTest, MergesEveryEntry) {
  WriteFile("other.wl", WLFileOf(300, 300));
  MergeWordListWL();
  // All 300 are added to the 2 held words; merging sets no 202 limit.
  EXPECT_EQ(WLWordCount, 302);
  ASSERT_EQ(WLWordList.size(), 303u);
  EXPECT_EQ(WLWordList.back(), "w300");
  EXPECT_EQ(WLClueList.back(), "c300");
}

TEST_F(WlMergeTest, CorruptFileRaisesNamingItAndLosesNothing) {
  for (const char* text : {"abc\r\n", "99999999999999\r\n\"T\"\r\n", " 3\r\n\"T\"\r\n\"a\"\"b\"\r\n",
                           " 2\r\n\"T\"\r\n\r\n\"a\"\"b\"\r\n", " +-3\r\n\"T\"\r\n"}) {
    WriteFile("other.wl", text);
    // The merge must throw AppError naming the full path, then leave the held lists and count
    // untouched.
    try {
      MergeWordListWL();
      ADD_FAILURE() << "no error for " << text;
    } catch (const AppError& e) {
      EXPECT_THAT(e.what(), HasSubstr(PathOf("other.wl")));
    }
    EXPECT_THAT(WLWordList, ElementsAre("", "cat", "Ox"));
    EXPECT_THAT(WLClueList, ElementsAre("", "pet", "big"));
    EXPECT_EQ(WLWordCount, 2);
  }
  // Merge errors are thrown, never reported through messages_.
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(WlMergeTest, MissingFileOrNoEntriesMergesNothing) {
  // The first call finds no file at all; the second supplies only a negative count. Neither adds
  // an entry.
  MergeWordListWL();
  WriteFile("OTHER.WL", " -5\r\n\"T\"\r\n");
  MergeWordListWL();
  EXPECT_THAT(WLWordList, ElementsAre("", "cat", "Ox"));
}

class WlAddTest : public WlTest {
 protected:
  void SetUp() override {
    WlTest::SetUp();
    // The added list is read from the test folder. CAT is already placed, and ActError starts at 1
    // so any change is visible.
    AddListDir = WLDrive;
    AddListName = "more";
    WordListExt = ".wl";
    PuzPlacedWords = {"", "CAT"};
    LoadList({{"loaded", "stays"}});
    WLModified = 4;
    ActError = 1;
  }
};

TEST_F(WlAddTest, WordsArriveNormalisedWithoutPlacedOnes) {
  // Words are upper-cased, accented single-byte letters included, and their blanks are removed. "c
  // at" therefore becomes CAT, which is already placed and is left out. The entry with no clue
  // sets ActError to 5, since MissingClues is 0.
  WriteFile("more.wl", " 3\r\n\"T\"\r\n\"c at\"\"pet\"\r\n\"cr\xE8me br\xFBl\xE9\"\"\"\r\n\"yak\"\"hairy\"\r\n");
  MissingClues = 0;
  AddWordListToPuzzleWL();
  EXPECT_THAT(ActWordList, ElementsAre("", "CR\xC8MEBR\xDBL\xC9", "YAK"));
  EXPECT_THAT(ActClueList, ElementsAre("", "", "hairy"));
  EXPECT_EQ(ActError, 5);
  // Adding fills only the Act lists; the loaded word list and its modified flag stay as they were.
  EXPECT_THAT(WLWordList, ElementsAre("", "loaded"));
  EXPECT_EQ(WLModified, 4);
}

// The words to add are all read; how many the layout takes is its own affair.
TEST_F(WlAddTest, ReadsEveryEntryToAdd) {
  WriteFile("more.wl", WLFileOf(250, 250));
  AddWordListToPuzzleWL();
  // All 250 words are read; any limit applies later, in the layout.
  ASSERT_EQ(ActWordList.size(), 251u);
  ASSERT_EQ(ActClueList.size(), 251u);
  EXPECT_EQ(ActWordList.back(), "W250");
  EXPECT_EQ(ActClueList.back(), "c250");
  // Every entry has a clue, so ActError keeps its starting 1.
  EXPECT_EQ(ActError, 1);
}

TEST_F(WlAddTest, CorruptFileRaisesAndKeepsTheWordsToAdd) {
  ActWordList = {"", "KEPT"};
  ActClueList = {"", "clue"};
  // A file with too few entries and a count with two signs both throw, and leave the words to add
  // and ActError as they were.
  for (const char* text : {" 2\r\n\"T\"\r\n\"a\"\"b\"\r\n", " +-3\r\n\"T\"\r\n"}) {
    WriteFile("more.wl", text);
    EXPECT_THROW(AddWordListToPuzzleWL(), AppError) << text;
    EXPECT_THAT(ActWordList, ElementsAre("", "KEPT"));
    EXPECT_THAT(ActClueList, ElementsAre("", "clue"));
    EXPECT_EQ(ActError, 1);
  }
}

}  // namespace
}  // namespace lexivane
