/*
 * Tests the comma-separated ".wlc" layout: its reader, writer, the import of any text file,
 * merging, and adding words to a puzzle. The first line holds the topic and optional info, and
 * each later line is a word and clue written by the field rules of wordlist_fields. Unlike the
 * ".WL" reader, this reader throws AppError naming the path when a file cannot be read. Missing or
 * empty files give empty lists and keep the topic. A failed write leaves the old file as it was,
 * and the file mode follows the umask only for a new file.
 */
#include "data/wordlist_wlc.h"

#include "data/word_picking.h"
#include "platform/errors.h"
#include "tests/data/word_list_test_base.h"
#include "tests/support/file_mode.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace lexivane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class WlcTest : public test::WordListTest {
 protected:
  // Both helpers set the base name and the ".wlc" extension before each call, so each test needs
  // only to supply bytes or a name.
  void OpenFile(const std::string& bytes) {
    WriteFile("list.wlc", bytes);
    WLName1 = "list";
    WordListExt = ".wlc";
    ReadWordListWLC();
  }
  void SaveAs(const std::string& name) {
    WLName1 = name;
    WordListExt = ".wlc";
    WriteWordListWLC();
  }
};

TEST_F(WlcTest, ReadsTopicRecordAndEntries) {
  // The pick and action lists, count and modified flag are preset so the test shows that a read
  // clears all of them.
  PickWordList = {"", "old"};
  ActWordList = {"", "old"};
  ActWordCount = 7;
  WLModified = 4;
  OpenFile(Fixture("animals.wlc"));
  EXPECT_EQ(WLTopic, "Animals");
  EXPECT_EQ(WLTopicInfo, "Farm and wild, with \"quotes\"");
  EXPECT_THAT(WLWordList, ElementsAre("", "cat", "say \"moo\"", "ox", "ice cream"));
  EXPECT_THAT(WLClueList, ElementsAre("", "a small pet", "cow, big", "", "cold"));
  EXPECT_EQ(WLWordCount, 4);
  EXPECT_EQ(WLModified, 0);
  EXPECT_EQ(ActWordCount, 0);
  EXPECT_THAT(PickWordList, IsEmpty());
  EXPECT_THAT(ActWordList, IsEmpty());
}

TEST_F(WlcTest, EmptyBodyLineIsATopicEntryAndLoneLfEndsALine) {
  // The empty second line becomes an entry with word "Topic" and is counted in the 3. The third
  // field "extra" is dropped, and bare LF ends each line.
  OpenFile("T,info\n\ncat,pet,extra\nox,\n");
  EXPECT_THAT(WLWordList, ElementsAre("", "Topic", "cat", "ox"));
  EXPECT_THAT(WLClueList, ElementsAre("", "", "pet", ""));
  EXPECT_EQ(WLWordCount, 3);
}

TEST_F(WlcTest, MissingOrEmptyFileLeavesListsEmptyAndTopicAsItWas) {
  WLTopic = "kept";
  WLTopicInfo = "kept info";
  // A missing file and a zero-byte file are run through the same checks.
  for (bool exists : {false, true}) {
    LoadList({{"a", "b"}});
    if (exists) {
      OpenFile("");
    } else {
      WLName1 = "absent";
      ReadWordListWLC();
    }
    EXPECT_THAT(WLWordList, IsEmpty());
    EXPECT_THAT(WLClueList, IsEmpty());
    EXPECT_EQ(WLWordCount, 0);
    EXPECT_EQ(WLTopic, "kept");
    EXPECT_EQ(WLTopicInfo, "kept info");
  }
}

TEST_F(WlcTest, FindsAFileWhoseNameDiffersInCase) {
  // The file is found although its name and extension differ in case from the requested ones.
  WriteFile("Animals.WLC", Fixture("animals.wlc"));
  WLName1 = "animals";
  WordListExt = ".wlc";
  ReadWordListWLC();
  EXPECT_EQ(WLTopic, "Animals");
  EXPECT_EQ(WLWordCount, 4);
}

TEST_F(WlcTest, SurvivesNulBytesAndAHugeLine) {
  const std::string huge(10 * 1024 * 1024, 'x');
  // The first 13 bytes are "T\r\n" plus a 10-byte line holding two NULs. The 10 MiB line then has
  // a clue that opens a quote and never closes it.
  OpenFile(std::string("T\r\nn\0l,c\0ue\r\n", 13) + huge + ",\"" + huge + "\r\n");
  EXPECT_EQ(WLWordList.at(1), std::string("n\0l", 3));
  EXPECT_EQ(WLClueList.at(1), std::string("c\0ue", 4));
  EXPECT_EQ(WLWordList.at(2), huge);
  EXPECT_EQ(WLClueList.at(2), huge);  // an unclosed quote still reads as text
}

TEST_F(WlcTest, AFolderInPlaceOfTheFileIsAClearError) {
  std::filesystem::create_directory(PathOf("list.wlc"));
  WLName1 = "list";
  WordListExt = ".wlc";
  try {
    ReadWordListWLC();
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_THAT(e.what(), HasSubstr(PathOf("list.wlc")));
  }
}

// The empty info leaves the topic line without a comma, and an empty clue drops its comma. A blank
// or a comma forces quotes, and inner quotes are doubled.
TEST_F(WlcTest, WritesEveryRecordByTheFieldRules) {
  WLTopic = "Animals";
  WLTopicInfo = "";
  LoadList({{"cat", "a pet"}, {"ox", ""}, {"say \"moo\"", "cow, big"}, {"caf\xE9", "n\xE9"}});
  // The count is zeroed first so the test shows the writer sets it from the list.
  WLWordCount = 0;
  WLModified = 4;
  SaveAs("out");
  EXPECT_EQ(FileText("out.wlc"),
            "Animals\r\ncat,\"a pet\"\r\nox\r\n\"say \"\"moo\"\"\",\"cow, big\"\r\ncaf\xE9,n\xE9\r\n");
  EXPECT_EQ(WLWordCount, 4);
  EXPECT_EQ(WLModified, 0);
}

// A teacher who keeps files private gets a list no other user can read; a
// list saved again keeps the mode it has.
TEST_F(WlcTest, ANewListFollowsTheUmaskAndASavedOneKeepsItsMode) {
  // With umask 077 a new file gets 0600. After a change to 0644, saving again keeps 0644.
  const test::UmaskScope umask(077);
  LoadList({{"cow", "says moo"}});
  SaveAs("private");
  EXPECT_EQ(test::OctalMode(PathOf("private.wlc")), "0600");
  std::filesystem::permissions(PathOf("private.wlc"), static_cast<std::filesystem::perms>(0644));
  SaveAs("private");
  EXPECT_EQ(test::OctalMode(PathOf("private.wlc")), "0644");
}

TEST_F(WlcTest, EveryFieldRuleSurvivesWriteThenRead) {
  const std::vector<std::string> texts = {
      "plain", "a, b", "two  blanks", "\"", "\"\"", "say \"hi\"", "end,", ",start", "\"open"};
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    // Each text is used as topic, info, word and clue at once. A second entry with an empty clue
    // checks the comma-less form beside it.
    WLTopic = text;
    WLTopicInfo = text;
    LoadList({{text, text}, {"w", ""}});
    SaveAs("round");
    // Topic and info are cleared so that matching values can only come from the file.
    WLTopic = WLTopicInfo = "";
    OpenFile(FileText("round.wlc"));
    EXPECT_EQ(WLTopic, text);
    EXPECT_EQ(WLTopicInfo, text);
    EXPECT_THAT(WLWordList, ElementsAre("", text, "w"));
    EXPECT_THAT(WLClueList, ElementsAre("", text, ""));
  }
}

// An empty line reads as the topic "Topic": an entry without word and clue
// must not be written as one.
TEST_F(WlcTest, AnEntryWithoutWordAndClueReadsBackEmpty) {
  // The empty entry must come back as "" and not as "Topic", so the writer has to give it a
  // non-empty line.
  LoadList({{"", ""}, {"w", ""}});
  SaveAs("blank");
  OpenFile(FileText("blank.wlc"));
  EXPECT_THAT(WLWordList, ElementsAre("", "", "w"));
  EXPECT_THAT(WLClueList, ElementsAre("", "", ""));
}

TEST_F(WlcTest, EmptyTopicIsWrittenAndKeptAsTopic) {
  WLTopic = "";
  WLTopicInfo = "info";
  LoadList({{"cat", "pet"}});
  SaveAs("out");
  // The empty topic is replaced by "Topic" both in the global and on the topic line of the file.
  EXPECT_EQ(WLTopic, "Topic");
  EXPECT_EQ(FileText("out.wlc"), "Topic,info\r\ncat,pet\r\n");
}

TEST_F(WlcTest, WritesNothingWithoutNameOrEntries) {
  WLModified = 4;
  // An empty list and an empty name both write nothing, not even ".wlc", and the modified flag
  // stays set.
  LoadList({});
  SaveAs("empty");
  LoadList({{"cat", "pet"}});
  SaveAs("");
  EXPECT_FALSE(FileExists(PathOf("empty.wlc")));
  EXPECT_FALSE(FileExists(PathOf(".wlc")));
  EXPECT_EQ(WLModified, 4);
}

// Writing stops after a few bytes, as on a full disk.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored so that going past the limit makes the write fail with an error instead of
  // ending the process. Only the soft limit is lowered.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the saved limit and then the previous handler, so later tests write without limit.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  // The limit in force before the constructor ran.
  rlimit saved_{};
  // The SIGXFSZ handler replaced by the constructor.
  void (*old_handler_)(int) = nullptr;
};

TEST_F(WlcTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  const std::string old_bytes = Fixture("animals.wlc");
  WriteFile("list.wlc", old_bytes);
  WLTopic = "New";
  LoadList({{"word", std::string(4000, 'c')}});
  WLModified = 4;
  {
    // The 1000-byte cap is below the 4000-byte clue, so the write fails part way. The inner scope
    // lifts the cap before the file is read back.
    FileSizeLimit limit(1000);
    WLName1 = "list";
    WordListExt = ".wlc";
    EXPECT_THROW(WriteWordListWLC(), AppError);
  }
  EXPECT_EQ(FileText("list.wlc"), old_bytes);
  // Only one entry is left in the folder, so no partly written file remains beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
  EXPECT_EQ(WLModified, 4);
}

TEST_F(WlcTest, AMissingFolderIsAnErrorNamingTheFile) {
  // The drive points into a folder that does not exist, and the error must name the full file
  // path.
  WLDrive = PathOf("gone") + "/";
  LoadList({{"cat", "pet"}});
  try {
    SaveAs("list");
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_THAT(e.what(), HasSubstr(PathOf("gone/list.wlc")));
  }
}

TEST_F(WlcTest, ImportReadsEveryLineAsAnEntry) {
  WLTopic = "";
  // MergeName is the full path that WriteFile returns. The import reads every line as an entry,
  // with no topic line.
  MergeName = WriteFile("Class List.csv", Fixture("import.csv"));
  WLModified = 4;
  ImportWordList();
  EXPECT_THAT(WLWordList, ElementsAre("", "cat", "", "x, y", "ox"));
  EXPECT_THAT(WLClueList, ElementsAre("", "a small pet", "", "z", ""));
  EXPECT_EQ(WLWordCount, 4);
  // The list is named after the file's stem, and the extension is cleared, so the import is not
  // tied to a ".wlc" file.
  EXPECT_EQ(WLName1, "Class List");
  EXPECT_EQ(WordListExt, "");
  EXPECT_EQ(WLModified, 0);
  EXPECT_EQ(WLTopic, "");
}

TEST_F(WlcTest, ImportOfAMissingFileGivesOnlyPlaceholders) {
  // Unlike a missing ".wlc", which leaves empty lists, a missing import gives one placeholder in
  // each list, and the name is still taken from the stem.
  MergeName = PathOf("absent.txt");
  ImportWordList();
  EXPECT_THAT(WLWordList, ElementsAre(""));
  EXPECT_THAT(WLClueList, ElementsAre(""));
  EXPECT_EQ(WLWordCount, 0);
  EXPECT_EQ(WLName1, "absent");
}

class WlcMergeTest : public WlcTest {
 protected:
  // Writes the bytes as other.wlc and merges it under the base name.
  void Merge(const std::string& bytes) {
    WriteFile("other.wlc", bytes);
    MergeName = "other";
    MergeWordListWLC();
  }
};

TEST_F(WlcMergeTest, AddsOnlyWordsNotYetHeldComparingCase) {
  WLTopic = "Mine";
  WLTopicInfo = "my info";
  LoadList({{"cat", "pet"}, {"Dog", "barks"}});
  WLModified = 4;
  // The merged file's topic, info and empty line add nothing. "dog" is added because it differs
  // from "Dog" in case, and only the first "bird" is taken.
  Merge("Other,their info\r\ncat,other clue\r\n\r\ndog,small d\r\nbird,flies\r\nbird,again\r\n");
  EXPECT_THAT(WLWordList, ElementsAre("", "cat", "Dog", "dog", "bird"));
  EXPECT_THAT(WLClueList, ElementsAre("", "pet", "barks", "small d", "flies"));
  EXPECT_EQ(WLWordCount, 4);
  EXPECT_EQ(WLTopic, "Mine");
  EXPECT_EQ(WLTopicInfo, "my info");
  // The unsaved edits still ask to be saved.
  EXPECT_EQ(WLModified, 4);
}

TEST_F(WlcMergeTest, MergingAListIntoItselfAddsNothing) {
  // The same file is loaded and then merged, so every word is already held.
  WLName1 = "other";
  WriteFile("other.wlc", Fixture("animals.wlc"));
  WordListExt = ".wlc";
  ReadWordListWLC();
  const StringList before = WLWordList;
  MergeName = "other";
  MergeWordListWLC();
  EXPECT_EQ(WLWordList, before);
  EXPECT_EQ(WLWordCount, 4);
}

TEST_F(WlcMergeTest, MergingIntoClearedListsKeepsTheFirstWord) {
  // After the lists are cleared, the merge still leaves the placeholder at index 0, with "cat" at
  // index 1.
  ClearWordLists();
  Merge("T\r\ncat,pet\r\nox,\r\n");
  EXPECT_THAT(WLWordList, ElementsAre("", "cat", "ox"));
  EXPECT_THAT(WLClueList, ElementsAre("", "pet", ""));
  EXPECT_EQ(WLWordCount, 2);
}

TEST_F(WlcMergeTest, UnreadableFileRaisesAndLosesNothing) {
  LoadList({{"cat", "pet"}});
  // A folder at the merge path throws, and the held list and count stay unchanged.
  std::filesystem::create_directory(PathOf("other.wlc"));
  MergeName = "other";
  EXPECT_THROW(MergeWordListWLC(), AppError);
  EXPECT_THAT(WLWordList, ElementsAre("", "cat"));
  EXPECT_THAT(WLClueList, ElementsAre("", "pet"));
  EXPECT_EQ(WLWordCount, 1);
}

class WlcAddTest : public WlcTest {
 protected:
  void SetUp() override {
    WlcTest::SetUp();
    AddListDir = WLDrive;
    AddListName = "more";
    WordListExt = ".wlc";
    // CAT and ICECREAM are already placed, so the test can show that placed words are skipped
    // after they are normalised.
    PuzPlacedWords = {"", "CAT", "ICECREAM"};
    LoadList({{"loaded", "stays"}});
    WLModified = 4;
    ActError = 1;
  }
};

TEST_F(WlcAddTest, WordsArriveNormalisedWithoutPlacedOnes) {
  // The empty line adds no entry. "cat" and "ice cream" match placed words once upper-cased
  // without blanks. The bytes of the last two words are upper-cased as the expected values show.
  WriteFile("more.wlc", "Topic\r\n\r\ncat,pet\r\nice cream,cold\r\nbl\xE5 b\xE6r,berry\r\n\xFF\x9A,odd\r\n");
  AddWordListToPuzzleWLC();
  EXPECT_THAT(ActWordList, ElementsAre("", "BL\xC5""B\xC6R", "\x9F\x8A"));
  EXPECT_THAT(ActClueList, ElementsAre("", "berry", "odd"));
  EXPECT_EQ(ActError, 1);
  EXPECT_THAT(WLWordList, ElementsAre("", "loaded"));
  EXPECT_EQ(WLModified, 4);
}

TEST_F(WlcAddTest, AMissingClueIsAnErrorUnlessAllowed) {
  WriteFile("more.wlc", "Topic\r\nox\r\nyak,hairy\r\n");
  // "ox" has no clue: with MissingClues 0 ActError becomes 5, with 1 it stays 1, and both words
  // are added either way.
  for (int missing_clues_allowed : {0, 1}) {
    MissingClues = missing_clues_allowed;
    ActError = 1;
    AddWordListToPuzzleWLC();
    EXPECT_EQ(ActError, missing_clues_allowed ? 1 : 5);
    EXPECT_THAT(ActWordList, ElementsAre("", "OX", "YAK"));
  }
}

// A word holding "#", the grid's block mark, is not added but named; its
// missing clue does not refuse the others.
TEST_F(WlcAddTest, WordsHoldingTheBlockMarkAreLeftOutAndNamed) {
  WriteFile("more.wlc", "Music\r\nF#minor,a key\r\nscale,steps\r\nC#\r\nchord,notes\r\n");
  // The stale name shows that ActLeftOutWords is replaced on each add, not appended to. The second
  // add, which has no such word, empties it.
  ActLeftOutWords = {"stale"};
  MissingClues = 0;
  AddWordListToPuzzleWLC();
  EXPECT_THAT(ActWordList, ElementsAre("", "SCALE", "CHORD"));
  EXPECT_THAT(ActClueList, ElementsAre("", "steps", "notes"));
  EXPECT_THAT(ActLeftOutWords, ElementsAre("F#minor", "C#"));
  EXPECT_EQ(ActError, 1);
  WriteFile("more.wlc", "Music\r\nscale,steps\r\n");
  AddWordListToPuzzleWLC();
  EXPECT_THAT(ActLeftOutWords, IsEmpty());
}

TEST_F(WlcAddTest, UnreadableFileRaisesAndKeepsTheWordsToAdd) {
  ActWordList = {"", "KEPT"};
  ActClueList = {"", "clue"};
  // A folder where more.wlc should be throws, and the words waiting to be added are kept.
  std::filesystem::create_directory(PathOf("more.wlc"));
  EXPECT_THROW(AddWordListToPuzzleWLC(), AppError);
  EXPECT_THAT(ActWordList, ElementsAre("", "KEPT"));
  EXPECT_THAT(ActClueList, ElementsAre("", "clue"));
}

}  // namespace
}  // namespace lexivane
