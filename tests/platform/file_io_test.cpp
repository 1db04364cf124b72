#include "platform/file_io.h"

#include "platform/errors.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/temp_home.h"
#include "tests/support/file_mode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace lexivane {
namespace {
namespace fs = std::filesystem;

std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(WriteFileAtomically, ReplacesTheWholeFileAndLeavesNoTemporary) {
  fs::path folder = test::TempHome() / "lists";
  fs::create_directories(folder);
  std::string path = (folder / "a.wlc").string();
  WriteFileAtomically(path, "old contents that are longer");
  WriteFileAtomically(path, "new");
  EXPECT_EQ(ReadFileBytes(path), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomically, ANameAsLongAsTheFileSystemAllowsIsWritten) {
  std::string name;
  while (name.size() + 3 <= 251) name += "日";  // three bytes each
  name += ".txt";
  ASSERT_EQ(name.size(), 253u);
  const fs::path folder = test::TempHome() / "Übungen";
  fs::create_directories(folder);
  WriteFileAtomically((folder / name).string(), "text");
  EXPECT_EQ(ReadFileBytes((folder / name).string()), "text");
  EXPECT_EQ(fs::directory_iterator(folder)->path().filename().string(), name);
}

TEST(WriteFileAtomically, AFailedWriteLeavesTheOldFileWhole) {
  fs::path folder = test::TempHome() / "locked";
  fs::create_directories(folder);
  std::string path = (folder / "QUENFAR.INI").string();
  WriteFileAtomically(path, "[Old]\r\nKey=1\r\n");
  test::ExpectInReadOnlyFolder(folder, [&] {
    try {
      WriteFileAtomically(path, "[New]\r\n");
      return false;
    } catch (const AppError& e) {
      return std::string(e.what()) == "Unable to write to " + path &&
             ReadFileBytes(path) == "[Old]\r\nKey=1\r\n";
    }
  });
}

TEST(WriteFileAtomically, KeepsTheModeOfTheFileItReplaces) {
  const test::UmaskScope umask(022);
  const std::string path = (test::TempHome() / "shared.wlc").string();
  WriteFileAtomically(path, "Topic\r\n");
  EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0644));
  fs::permissions(path, static_cast<fs::perms>(0664));
  WriteFileAtomically(path, "Farm\r\n");
  EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0664));
  EXPECT_EQ(ReadFileBytes(path), "Farm\r\n");
}

// A new file is made as every editor makes one: 0666 less the umask. A
// teacher who keeps files private (umask 077) gets a file no one else reads;
// a file that exists keeps its mode whatever the umask.
TEST(WriteFileAtomically, ANewFileGetsTheUsualModeLessTheUmask) {
  const struct {
    mode_t umask;
    const char* newMode;
  } cases[] = {{077, "0600"}, {022, "0644"}, {002, "0664"}, {027, "0640"}, {0, "0666"}};
  for (const auto& c : cases) {
    const test::UmaskScope umask(c.umask);
    const fs::path folder = test::TempHome() / ("umask" + std::to_string(c.umask));
    fs::create_directories(folder);
    const fs::path fresh = folder / "new.wlc";
    const fs::path kept = folder / "kept.wlc";
    WriteFileAtomically(fresh.string(), "Topic\r\n");
    EXPECT_EQ(test::OctalMode(fresh), c.newMode) << "umask " << std::oct << c.umask;
    WriteFileAtomically(kept.string(), "Topic\r\n");
    fs::permissions(kept, static_cast<fs::perms>(0604));
    WriteFileAtomically(kept.string(), "Farm\r\n");
    EXPECT_EQ(test::OctalMode(kept), "0604") << "umask " << std::oct << c.umask;
    EXPECT_EQ(FileNames(folder), (std::set<std::string>{"kept.wlc", "new.wlc"}));
  }
}

TEST(WriteFileAtomically, AFolderIsNotReplaced) {
  const fs::path lists = test::TempHome() / "lists";
  const fs::path folder = lists / "folder.wlc";
  fs::create_directories(folder);
  EXPECT_THROW(WriteFileAtomically(folder.string(), "Topic\r\n"), AppError);
  EXPECT_TRUE(fs::is_directory(folder));
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(lists), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomically, AReadOnlyFileIsNotReplaced) {
  std::string path = (test::TempHome() / "kept.wlc").string();
  WriteFileAtomically(path, "Topic\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  try {
    WriteFileAtomically(path, "changed");
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const AppError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
  }
  EXPECT_EQ(ReadFileBytes(path), "Topic\r\n");
}

// A file reached through a symbolic link is the one written: the link stays
// a link, and the new file goes beside the target, not beside the link.
TEST(WriteFileAtomically, ALinkedFileIsWrittenWhereTheLinkLeads) {
  const fs::path home = test::TempHome();
  const fs::path shared = home / "shared";
  const fs::path desk = home / "desk";
  fs::create_directories(shared);
  fs::create_directories(desk);
  WriteFileAtomically((shared / "farm.wlc").string(), "old");
  fs::create_symlink(shared / "farm.wlc", desk / "absolute.wlc");
  fs::create_symlink("../shared/farm.wlc", desk / "relative.wlc");
  fs::create_symlink("relative.wlc", desk / "chain.wlc");
  fs::create_symlink("../shared/new.wlc", desk / "dangling.wlc");
  const struct {
    const char* link;
    fs::path target;
  } cases[] = {{"absolute.wlc", shared / "farm.wlc"},
               {"relative.wlc", shared / "farm.wlc"},
               {"chain.wlc", shared / "farm.wlc"},
               {"dangling.wlc", shared / "new.wlc"}};
  for (const auto& c : cases) {
    const std::string bytes = std::string("through ") + c.link;
    WriteFileAtomically((desk / c.link).string(), bytes);
    EXPECT_TRUE(fs::is_symlink(desk / c.link)) << c.link;
    EXPECT_EQ(ReadFileBytes(c.target.string()), bytes) << c.link;
  }
  // Nothing is left beside either: no temporary, no plain file for a link.
  EXPECT_EQ(FileNames(shared), (std::set<std::string>{"farm.wlc", "new.wlc"}));
  EXPECT_EQ(FileNames(desk),
            (std::set<std::string>{"absolute.wlc", "chain.wlc", "dangling.wlc", "relative.wlc"}));
}

// A link to a device leads to no file to replace: the device stays, and
// nothing is written beside it.
TEST(WriteFileAtomically, ALinkToADeviceIsAWriteError) {
  const fs::path home = test::TempHome();
  fs::create_symlink("/dev/full", home / "full.pdf");
  const std::string path = (home / "full.pdf").string();
  try {
    WriteFileAtomically(path, "pages");
    ADD_FAILURE() << "written through a link to /dev/full";
  } catch (const AppError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_TRUE(fs::is_symlink(home / "full.pdf"));
}

TEST(WriteFileAtomically, ALoopOfLinksIsAWriteError) {
  const fs::path home = test::TempHome();
  fs::create_symlink("b.wlc", home / "a.wlc");
  fs::create_symlink("a.wlc", home / "b.wlc");
  const std::string path = (home / "a.wlc").string();
  try {
    WriteFileAtomically(path, "words");
    ADD_FAILURE() << "a loop of links was written";
  } catch (const AppError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
  }
  EXPECT_TRUE(fs::is_symlink(home / "a.wlc"));
}

TEST(ReadFileBytes, NamesTheFileWhenItCannotBeRead) {
  std::string missing = (test::TempHome() / "gone.wlc").string();
  std::string folder = test::TempHome().string();
  for (const std::string& path : {missing, folder}) {
    try {
      ReadFileBytes(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const AppError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

// The size a file shows at the start is only where reading begins: a file
// of the kernel's shows none and still has text.
TEST(ReadFileBytes, ReadsPastTheSizeTheFileShows) {
  EXPECT_NE(ReadFileBytes("/proc/self/status").find("Name:"), std::string::npos);
  const std::string path = (test::TempHome() / "big.wlc").string();
  const std::string bytes(100000, 'x');
  WriteFileAtomically(path, bytes);
  EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST(ReadFileIfPresent, GivesNothingOnlyForAMissingFile) {
  const std::string path = (test::TempHome() / "list.wlc").string();
  EXPECT_EQ(ReadFileIfPresent(path), std::nullopt);
  WriteFileAtomically(path, "Topic\r\n");
  EXPECT_EQ(ReadFileIfPresent(path), "Topic\r\n");
  EXPECT_THROW(ReadFileIfPresent(test::TempHome().string()), AppError);
}

TEST(FindFileIgnoringCase, FindsTheOneFileWhoseNameDiffersOnlyInCase) {
  fs::path folder = test::TempHome();
  WriteFileAtomically((folder / "Animals.WL").string(), "x");
  EXPECT_EQ(FindFileIgnoringCase((folder / "animals.wl").string()), (folder / "Animals.WL").string());
  EXPECT_EQ(FindFileIgnoringCase((folder / "Animals.WL").string()), (folder / "Animals.WL").string());
  EXPECT_EQ(FindFileIgnoringCase((folder / "plants.wl").string()), (folder / "plants.wl").string());
  // Two candidates: neither is guessed.
  WriteFileAtomically((folder / "ANIMALS.wl").string(), "y");
  EXPECT_EQ(FindFileIgnoringCase((folder / "animals.wl").string()), (folder / "animals.wl").string());
}

}  // namespace
}  // namespace lexivane
