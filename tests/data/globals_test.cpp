/*
 * Tests the path and string helpers, what InitGlobals fills in, ClearWordLists, the scriptable
 * random source and the kernel version reading.
 */
#include "data/globals.h"

#include "data/random.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(PathHelpers, TrailingSeparator) {
  EXPECT_EQ(StripTrailingBackslash("/home/t/lists/"), "/home/t/lists");
  EXPECT_EQ(StripTrailingBackslash("/home/t/lists"), "/home/t/lists");
  // Only one separator is cut, so "/a//" keeps one.
  EXPECT_EQ(StripTrailingBackslash("/a//"), "/a/");
  EXPECT_EQ(StripTrailingBackslash(""), "");
  EXPECT_EQ(AddTrailingBackslash("/home/t/lists"), "/home/t/lists/");
  EXPECT_EQ(AddTrailingBackslash("/home/t/lists/"), "/home/t/lists/");
  EXPECT_EQ(AddTrailingBackslash(""), "");
}

TEST(PathHelpers, RemoveFileExtCutsOnlyAnExtensionOfTheName) {
  struct Case {
    const char* name;
    const char* expected;
  };
  // A dot counts only after the last "/", "\" or drive colon; ".wlc" is all extension and leaves
  // nothing.
  const Case cases[] = {
      {"animals.backup.wlc", "animals.backup"},
      {"/home/t/my.lists/animals", "/home/t/my.lists/animals"},
      {"C:\\my.lists\\animals", "C:\\my.lists\\animals"},
      {"C:animals", "C:animals"},
      {".wlc", ""},
      {"animals", "animals"},
  };
  for (const Case& c : cases) EXPECT_EQ(RemoveFileExt(c.name), c.expected) << c.name;
}

TEST(StringHelpers, CharPosAndRemoveSpaces) {
  // Positions count from 1 and 0 means none: the space in "solar system" is sixth.
  EXPECT_EQ(CharPos(' ', "solar system"), 6);
  EXPECT_EQ(CharPos(' ', "planet"), 0);
  EXPECT_EQ(RemoveSpaces("a  b\tc "), "ab\tc");
}

TEST(InitGlobals, ListsAndTablesAreReadyBeforeTheSettings) {
  InitGlobals();
  // 41, as the settings keys Inst01 to Inst40 read indices 1 to 40.
  EXPECT_EQ(InstList.size(), 41u);
  EXPECT_EQ(ActivityNames[0], "Choose Activity");
  EXPECT_EQ(ActivityNames[18], "Kriss Kross First Letter");
  EXPECT_EQ(ActivityNames[21], "Sudoku");
  EXPECT_EQ(VersionText, "9.00");
  EXPECT_EQ(ProductTitle, "LEXIVANE");
}

TEST(ClearWordLists, LeavesNoPlaceholderAndKeepsThePlacedWords) {
  InitGlobals();
  WLWordList = {"", "CAT"};
  WLClueList = {"", "a pet"};
  WLWordCount = 1;
  ActWordCount = 1;
  WLTopic = "Pets";
  PuzPlacedWords = {"", "CAT"};
  // The lists lose even their index-0 placeholder; placed words and instructions are kept.
  ClearWordLists();
  EXPECT_EQ(WLWordList.size(), 0u);
  EXPECT_EQ(WLClueList.size(), 0u);
  EXPECT_EQ(WLWordCount, 0);
  EXPECT_EQ(ActWordCount, 0);
  EXPECT_EQ(WLTopic, "");
  EXPECT_EQ(PuzPlacedWords.size(), 2u);
  EXPECT_EQ(InstList.size(), 41u);
}

TEST(Random, StaysWithinItsBoundAndCanBeScripted) {
  Randomize();
  for (int i = 0; i < 1000; ++i) {
    int r = Random(7);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 7);
  }
  EXPECT_EQ(Random(0), 0);
  int next = 0;
  // next++ % n gives 0, then 1, for a bound of 10.
  SetRandomSource([&](int n) { return next++ % n; });
  EXPECT_EQ(Random(10), 0);
  EXPECT_EQ(Random(10), 1);
  SetRandomSource({});
}

TEST(GetOSMajorVersion, ReadsTheKernelsMajorVersion) {
  GetOSMajorVersion();
  // The call fills OSMajorVersion instead of returning it; any major of 2 or more passes.
  EXPECT_GE(OSMajorVersion, 2);
}

}  // namespace
}  // namespace lexivane
