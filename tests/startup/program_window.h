#pragma once

// The built program's window on the X display that scripts/desktop-session
// makes, with its window manager: started as a teacher starts it, and driven
// with keys and clicks sent through the X server. Anywhere else the tests
// that use it are skipped.
//
// With LEXIVANE_WINDOW_PNGS set to a folder, Screenshot leaves a picture of
// the screen there.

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
#include "tests/startup/running_program.h"
#include "tests/support/temp_home.h"

namespace lexivane::test {

// An X tool's output, or nothing when it failed.
inline std::optional<QString> RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return std::nullopt;
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Only where scripts/desktop-session asks for the X display: never on the
// desktop of whoever runs the tests.
inline bool OnTheTestDesktop() {
  return qEnvironmentVariable("QT_QPA_PLATFORM") == "xcb" &&
         qEnvironmentVariableIsSet("DISPLAY") && RunTool("wmctrl", {"-m"});
}

// A test that runs only on the desktop that scripts/desktop-session makes,
// and is skipped anywhere else; where that script asked for a desktop it did
// not get, it fails.
class OnTheTestDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (OnTheTestDesktop()) return;
    if (std::getenv("LEXIVANE_DESKTOP_CHECK") != nullptr)
      FAIL() << "no X display with a window manager";
    GTEST_SKIP() << "needs an X display with a window manager";
  }
};

// The settings file the programs of a session start on: no tips at start;
// "Save Settings on Exit" stays on, as it comes.
inline std::filesystem::path SessionSettings() {
  const std::filesystem::path settings = TempHome() / ".config/Quenfar/QUENFAR.INI";
  std::filesystem::create_directories(settings.parent_path());
  WriteFileAtomically(settings.string(), "[Preferences]\r\nShowTips=0\r\n");
  return settings;
}

inline void Screenshot(const char* name) {
  const char* folder = std::getenv("LEXIVANE_WINDOW_PNGS");
  if (folder == nullptr) return;
  QDir().mkpath(folder);
  RunTool("import", {"-window", "root", QDir(folder).filePath(name)});
}

// One started program with its window, driven as a teacher does. The places
// clicked are in the window's own pixels, where its layout puts the boxes.
class ProgramWindow {
 public:
  // `arguments` go to the program, as on its command line.
  explicit ProgramWindow(const char* name, const QStringList& arguments = {})
      : name_(name), program_(Environment(), arguments) {
    if (!program_.Process().waitForStarted(30000)) return;
    program_.RunsUntil([this] {
      window_ = FindWindow();
      return !window_.isEmpty();
    });
  }
  RunningProgram& Program() { return program_; }
  bool Shown() const { return !window_.isEmpty(); }

  // A command of the Settings menu, by its access key; then waits for its
  // page.
  bool ShowPage(const char* key, const QString& title) { return Command("alt+s", key, title); }

  // A menu command by the menu's and the command's access keys; then waits
  // until the window's title holds `title`. A busy machine may open the
  // menu after the key meant for it: the menu is closed and the keys sent
  // again.
  bool Command(const char* menu, const char* key, const QString& title) {
    const auto shown = [&] {
      const auto name = RunTool("xdotool", {"getwindowname", window_});
      return name && name->contains(title);
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (!Activate() || !RunTool("xdotool", {"key", "--delay", "100", menu, key})) return false;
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

}  // namespace lexivane::test
