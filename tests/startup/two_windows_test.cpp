// Two windows of the built program on one settings file, as a teacher has
// them: started one after the other, the second changed, saved and closed,
// then the first closed, on an X display with a window manager, with keys
// and clicks sent through the X server. scripts/desktop-session runs it
// (given the startup tests); anywhere else it is skipped.
//
// With LEXIVANE_WINDOW_PNGS set to a folder, it leaves a screenshot of the
// screen at each step there.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ini_file.h"
#include "tests/startup/program_window.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;
using test::ProgramWindow;
using test::Screenshot;

std::string Saved(const fs::path& settings, const char* section, const char* key) {
  return IniFile(settings.string()).ReadString(section, key, "<missing>");
}

// Window B is started, then window A; in A the teacher types a name and
// saves it, edits an instruction text and saves that, and closes A; then B
// is closed. What A saved stays: B changed neither.
class DesktopSessionTwoWindowsTest : public test::OnTheTestDesktopTest {};

TEST_F(DesktopSessionTwoWindowsTest, ClosingTheFirstWindowKeepsWhatTheSecondSaved) {
  const fs::path settings = test::SessionSettings();

  ProgramWindow b("b");
  ASSERT_TRUE(b.Shown()) << b.Program().Process().readAll().toStdString();
  ProgramWindow a("a");
  ASSERT_TRUE(a.Shown()) << a.Program().Process().readAll().toStdString();

  ASSERT_TRUE(a.ShowPage("p", "Preferences"));
  ASSERT_TRUE(a.Click(116, 187));  // the teacher's name
  ASSERT_TRUE(a.Type("Mrs Two"));
  Screenshot("a-preferences.png");
  ASSERT_TRUE(a.Click(56, 36));  // Save Settings
  ASSERT_TRUE(a.Program().RunsUntil(
      [&] { return Saved(settings, "Preferences", "TeacherName") == "Mrs Two"; }));

  ASSERT_TRUE(a.ShowPage("i", "Instructions"));
  // The rows' heights follow the fonts and the texts, which wrap: the
  // click only gives the grid the focus, below its rows, and the keys go
  // to the SUDOKU text, row 8, from the first cell.
  ASSERT_TRUE(a.Click(488, 450));
  for (const char* key : {"ctrl+Home", "Down", "Down", "Down", "Down", "Down", "Down", "Down",
                          "Right", "Right", "F2", "ctrl+a"})
    ASSERT_TRUE(a.Key(key)) << key;
  ASSERT_TRUE(a.Type("Look closely."));
  ASSERT_TRUE(a.Key("Return"));
  Screenshot("a-instructions.png");
  ASSERT_TRUE(a.Key("alt+v"));  // Save
  ASSERT_TRUE(a.Program().RunsUntil(
      [&] { return Saved(settings, "Instructions", "Inst39") == "Look closely."; }));

  ASSERT_TRUE(a.Close());
  ASSERT_EQ(Saved(settings, "Preferences", "TeacherName"), "Mrs Two");
  ASSERT_TRUE(b.Close());
  EXPECT_EQ(Saved(settings, "Preferences", "TeacherName"), "Mrs Two");
  EXPECT_EQ(Saved(settings, "Instructions", "Inst39"), "Look closely.");
}

}  // namespace
}  // namespace lexivane
