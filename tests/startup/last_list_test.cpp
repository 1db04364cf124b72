// The last list opens at the next start of the built program, also after
// the teacher pointed "Word List Folder Location" at another folder: on an
// X display with a window manager, keys and clicks sent through the X
// server. scripts/desktop-session runs it (given the startup tests);
// anywhere else it is skipped.
//
// With LEXIVANE_WINDOW_PNGS set to a folder, it leaves a screenshot of the
// screen at each step there.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ini_file.h"
#include "tests/startup/program_window.h"
#include "tests/support/temp_home.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;
using test::ProgramWindow;
using test::Screenshot;

// The folder box of the preferences page, in the window's own pixels.
constexpr struct {
  int x, y;
} kFolderBox{235, 450};

std::string Saved(const fs::path& settings, const char* key) {
  return IniFile(settings.string()).ReadString("General", key, "<missing>");
}

// The teacher opens farm.wlc (named on the command line), types another
// folder into the folder box, saves the settings and closes; at the next
// start the list is there to make a puzzle of, and the word list folder is
// still the one typed.
class DesktopSessionLastListTest : public test::OnTheTestDesktopTest {};

TEST_F(DesktopSessionLastListTest, TheNextStartOpensTheLastListAfterTheFolderBoxChanged) {
  const fs::path settings = test::SessionSettings();
  const fs::path lists = test::TempHome() / "lists";
  const fs::path other = test::TempHome() / "other lists";
  fs::create_directories(lists);
  fs::create_directories(other);
  fs::copy_file(fs::path(LEXIVANE_FIXTURES) / "wordlists/farm.wlc", lists / "farm.wlc");

  {
    ProgramWindow first("first", {QString::fromStdString((lists / "farm.wlc").string())});
    ASSERT_TRUE(first.Shown()) << first.Program().Process().readAll().toStdString();
    ASSERT_TRUE(first.ShowPage("p", "Preferences"));
    ASSERT_TRUE(first.Click(kFolderBox.x, kFolderBox.y));
    ASSERT_TRUE(first.Key("ctrl+a"));
    ASSERT_TRUE(first.Type(QString::fromStdString(other.string())));
    ASSERT_TRUE(first.Key("Tab"));  // leaves the box
    Screenshot("first-preferences.png");
    ASSERT_TRUE(first.Click(56, 36));  // Save Settings
    ASSERT_TRUE(first.Program().RunsUntil(
        [&] { return Saved(settings, "WLDrive") == other.string() + "/"; }));
    ASSERT_TRUE(first.Close());
  }
  EXPECT_EQ(Saved(settings, "WLName1"), "farm");

  ProgramWindow next("next");
  ASSERT_TRUE(next.Shown()) << next.Program().Process().readAll().toStdString();
  // Without a list the command would ask for one to open.
  EXPECT_TRUE(next.Command("alt+p", "w", "Kriss Kross - Words - farm"));
  Screenshot("next-puzzle.png");
  ASSERT_TRUE(next.Close());
  EXPECT_EQ(Saved(settings, "WLDrive"), other.string() + "/");
}

}  // namespace
}  // namespace lexivane
