// Two windows of the built program on one settings file, as a teacher has
// them: started one after the other, the second changed, saved and closed,
// then the first closed, on an X display with a window manager, with keys
// and clicks sent through the X server. scripts/desktop-session runs it
// (given the startup tests); anywhere else it is skipped.
//
// With LEXIVANE_WINDOW_PNGS set to a folder, it leaves a screenshot of the
// screen at each step there.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "tests/startup/running_program.h"
#include "tests/support/temp_home.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;
using test::RunningProgram;

// An X tool's output, or nothing when it failed.
std::optional<QString> RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return std::nullopt;
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Only where scripts/desktop-session asks for the X display: never on the
// desktop of whoever runs the tests.
bool OnTheTestDesktop() {
  return qEnvironmentVariable("QT_QPA_PLATFORM") == "xcb" &&
         qEnvironmentVariableIsSet("DISPLAY") && RunTool("wmctrl", {"-m"});
}

void Screenshot(const char* name) {
  const char* folder = std::getenv("LEXIVANE_WINDOW_PNGS");
  if (folder == nullptr) return;
  QDir().mkpath(folder);
  RunTool("import", {"-window", "root", QDir(folder).filePath(name)});
}

// One started program with its window, driven as a teacher does. The places
// clicked are in the window's own pixels, where its layout puts the boxes.
class ProgramWindow {
 public:
  explicit ProgramWindow(const char* name) : name_(name), program_(Environment()) {
    if (!program_.Process().waitForStarted(30000)) return;
    program_.RunsUntil([this] {
      window_ = FindWindow();
      return !window_.isEmpty();
    });
  }
  RunningProgram& Program() { return program_; }
  bool Shown() const { return !window_.isEmpty(); }

  // A command of the Settings menu, by its access key; then waits for its
  // page. A busy machine may open the menu after the key meant for it:
  // the menu is closed and the keys sent again.
  bool ShowPage(const char* key, const QString& title) {
    const auto shown = [&] {
      const auto name = RunTool("xdotool", {"getwindowname", window_});
      return name && name->contains(title);
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (!Activate() || !RunTool("xdotool", {"key", "--delay", "100", "alt+s", key})) return false;
      if (program_.RunsUntil(shown, std::chrono::seconds(20))) return true;
      Key("Escape");
    }
    return false;
  }
  bool Click(int x, int y, int clicks = 1) {
    return Activate() && RunTool("xdotool", {"mousemove", "--window", window_, QString::number(x),
                                             QString::number(y), "click", "--repeat",
                                             QString::number(clicks), "1"});
  }
  bool Type(const QString& text) {
    return bool(RunTool("xdotool", {"type", "--delay", "30", text}));
  }
  bool Key(const QString& key) { return bool(RunTool("xdotool", {"key", key})); }

  // Closes the window by the window manager's close box, as a teacher
  // closes it; then whether the program ended.
  bool Close() {
    Screenshot((name_ + "-closing.png").c_str());
    return RunTool("wmctrl", {"-i", "-c", window_}) && program_.Process().waitForFinished(90000);
  }

 private:
  static QProcessEnvironment Environment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The X libraries keep caches until the process ends.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    return environment;
  }
  // The window the window manager shows for this program, as "0x..." .
  QString FindWindow() {
    const auto windows = RunTool("wmctrl", {"-lp"});
    if (!windows) return {};
    const QString pid = QString::number(program_.Process().processId());
    for (const QString& line : windows->split('\n')) {
      const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
      if (fields.size() > 2 && fields[2] == pid) return fields[0];
    }
    return {};
  }
  bool Activate() { return bool(RunTool("xdotool", {"windowactivate", "--sync", window_})); }

  std::string name_;
  RunningProgram program_;
  QString window_;
};

std::string Saved(const fs::path& settings, const char* section, const char* key) {
  return IniFile(settings.string()).ReadString(section, key, "<missing>");
}

// Window B is started, then window A; in A the teacher types a name and
// saves it, edits an instruction text and saves that, and closes A; then B
// is closed. What A saved stays: B changed neither.
TEST(DesktopSessionTwoWindowsTest, ClosingTheFirstWindowKeepsWhatTheSecondSaved) {
  const bool asked = std::getenv("LEXIVANE_DESKTOP_CHECK") != nullptr;
  const bool desktop = OnTheTestDesktop();
  if (!desktop && asked) FAIL() << "no X display with a window manager";
  if (!desktop) GTEST_SKIP() << "needs an X display with a window manager";

  const fs::path settings = test::TempHome() / ".config/Quenfar/QUENFAR.INI";
  fs::create_directories(settings.parent_path());
  // No tips at start; "Save Settings on Exit" stays on, as it comes.
  WriteFileAtomically(settings.string(), "[Preferences]\r\nShowTips=0\r\n");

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
