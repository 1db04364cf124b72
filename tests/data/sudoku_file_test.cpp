/*
 * Tests saving and opening a sudoku page through the shared globals. WriteSudokuFile writes
 * SudPuzzleLine and SudSecondLine to SudFileName, ending each with CR LF. ReadSudokuFile sets
 * those two lines back, copies them into ActWordList and ActAuxList as one-entry lists, and
 * empties ActClueList. SetUp must run first, since it resets the globals and places the page path
 * under the temporary home. Missing, directory or oversized paths must read as two empty lines
 * without throwing.
 */
#include "data/sudoku_file.h"

#include "data/globals.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace lexivane {
namespace {

namespace fs = std::filesystem;

// Both lines are only round-trip payloads, compared byte for byte; nothing here reads their
// digits.
const std::string kPuzzle =
    "050470600498200070000900148002001700500000001006700200625003900080009564004067020";
const std::string kMask =
    "101001011000011101111011000110110011011111110110011011000110011101110000110100101";

class SudokuFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGlobals();
    // The read and write tests expect this Documents folder under the temporary home to exist; the
    // missing-folder test points elsewhere.
    SudFileName = (test::TempHome() / "Documents" / "page.sud").string();
  }
  void WriteRaw(const std::string& bytes) {
    // Binary mode writes the given line endings unchanged, and opening the stream truncates the
    // file, so every case controls exactly which bytes are on disk.
    std::ofstream out(SudFileName, std::ios::binary);
    out << bytes;
  }
  // Leftovers from an earlier page that a read must replace.
  void FillActivityLists() {
    // Non-empty lists let a test tell a full replacement from a merge: after a read, the word and
    // aux lists hold one line each and the clue list is empty.
    ActWordList = {"old first", "old second"};
    ActClueList = {"old solution"};
    ActAuxList = {"old mask", "old mask 2"};
  }
};

TEST_F(SudokuFileTest, SavedPageOpensAsTheSamePuzzleAndMaskWithoutSolution) {
  SudPuzzleLine = kPuzzle;
  SudSecondLine = kMask;
  WriteSudokuFile();
  // The expected bytes show CR LF after the last line too, not only between the two.
  EXPECT_EQ(ReadFileBytes(SudFileName), kPuzzle + "\r\n" + kMask + "\r\n");

  SudPuzzleLine = SudSecondLine = "stale";
  FillActivityLists();
  ReadSudokuFile();
  EXPECT_EQ(SudPuzzleLine, kPuzzle);
  EXPECT_EQ(SudSecondLine, kMask);
  EXPECT_EQ(ActWordList, StringList{kPuzzle});
  EXPECT_EQ(ActAuxList, StringList{kMask});
  EXPECT_TRUE(ActClueList.empty());
}

TEST_F(SudokuFileTest, SavingOverALongerFileLeavesOnlyTheNewLines) {
  // A 5000-byte file larger than the new content proves the save truncates: "12", CR LF, then an
  // empty line and CR LF gives just 6 bytes.
  WriteRaw(std::string(5000, 'x'));
  SudPuzzleLine = "12";
  SudSecondLine = "";
  WriteSudokuFile();
  EXPECT_EQ(ReadFileBytes(SudFileName), "12\r\n\r\n");
}

TEST_F(SudokuFileTest, SavingIntoAMissingFolderRaisesAnErrorNamingTheFile) {
  SudFileName = (test::TempHome() / "no such folder" / "page.sud").string();
  try {
    WriteSudokuFile();
    // Reaching this line means WriteSudokuFile returned without throwing AppError.
    FAIL() << "no error raised";
  } catch (const AppError& error) {
    // The message must hold the full path so the failing file can be identified.
    EXPECT_NE(std::string(error.what()).find(SudFileName), std::string::npos);
  }
}

TEST_F(SudokuFileTest, LinesAreReadInPairsAndTheLastPairWins) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string puzzle;
    std::string second;
  };
  // Lines split on CR LF or a lone LF and are taken two at a time, with the last pair winning; an
  // odd last line becomes the puzzle with an empty second line, so lines a, b, c give puzzle "c"
  // and second "". Explicit lengths 7 and 10 are needed because the literals hold a NUL byte.
  const std::vector<Case> cases = {
      {"four lines", "a\r\nb\r\nc\r\nd\r\n", "c", "d"},
      {"lone LF endings", "a\nb\nc\nd", "c", "d"},
      {"mixed endings, no final ending", "p\r\nm", "p", "m"},
      {"odd line without a partner", "a\r\nb\r\nc\r\n", "c", ""},
      {"empty file", "", "", ""},
      {"binary pair", std::string("\0\x01\xff\r\n\x80\x1a", 7), std::string("\0\x01\xff", 3),
       "\x80\x1a"},
      {"binary, odd line last", std::string("\0\x01\xff\r\n\x80\x1a\r\n\x7f", 10), "\x7f", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRaw(c.bytes);
    FillActivityLists();
    ReadSudokuFile();
    EXPECT_EQ(SudPuzzleLine, c.puzzle);
    EXPECT_EQ(SudSecondLine, c.second);
    EXPECT_EQ(ActWordList, StringList{c.puzzle});
    EXPECT_EQ(ActAuxList, StringList{c.second});
    EXPECT_TRUE(ActClueList.empty());
  }
}

// None of these can hold a sudoku; each opens as two empty lines, which
// the Open command then turns down.
TEST_F(SudokuFileTest, MissingFolderOrHugeFileGivesTwoEmptyLines) {
  const fs::path documents = test::TempHome() / "Documents";
  const fs::path huge = documents / "huge.sud";
  // One byte is written, then the file is extended to 64 << 20 = 67,108,864 bytes.
  std::ofstream(huge).put('1');
  fs::resize_file(huge, std::uintmax_t{64} << 20);  // sparse: costs no disk
  // The three paths are a file that does not exist, a directory and the oversized file.
  for (const fs::path& path : {documents / "missing.sud", documents, huge}) {
    SCOPED_TRACE(path.string());
    SudFileName = path.string();
    FillActivityLists();
    SudPuzzleLine = SudSecondLine = "stale";
    // ASSERT ends the loop on a throw, since the checks after it would then mean nothing.
    ASSERT_NO_THROW(ReadSudokuFile());
    EXPECT_EQ(SudPuzzleLine, "");
    EXPECT_EQ(SudSecondLine, "");
    // Even an empty result is mirrored as a one-entry list holding an empty line.
    EXPECT_EQ(ActWordList, StringList{""});
    EXPECT_EQ(ActAuxList, StringList{""});
    EXPECT_TRUE(ActClueList.empty());
  }
}

}  // namespace
}  // namespace lexivane
