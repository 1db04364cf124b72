// The window on a real X display with a window manager, where the focus and
// the close box behave as on a teacher's desktop: keys are typed through the
// X server and the window manager closes the window. scripts/desktop-session
// runs it; on any other display it is skipped.
//
// With LEXIVANE_WINDOW_PNGS set to a folder, it leaves a screenshot of the
// screen at each step there, to be looked at.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data/globals.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

namespace fs = std::filesystem;

bool RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

void Screenshot(const char* name) {
  const char* folder = std::getenv("LEXIVANE_WINDOW_PNGS");
  if (folder == nullptr) return;
  QDir().mkpath(folder);
  QApplication::processEvents();
  RunTool("import", {"-window", "root", QDir(folder).filePath(name)});
}

QString WindowId(const QWidget& window) { return QString::number(window.winId()); }

// scripts/desktop-session asks for the desktop; elsewhere the test is skipped.
#define SKIP_WITHOUT_DESKTOP()                                                                 \
  do {                                                                                         \
    const bool asked = std::getenv("LEXIVANE_DESKTOP_CHECK") != nullptr;                       \
    const bool desktop = QGuiApplication::platformName() == "xcb" && RunTool("wmctrl", {"-m"}); \
    if (!desktop && asked) FAIL() << "no X display with a window manager";                     \
    if (!desktop) GTEST_SKIP() << "needs an X display with a window manager";                  \
  } while (false)

TEST(DesktopSessionTest, OpenEditMenuFromTheKeyboardAndTheCloseBoxAfterAFailedSave) {
  SKIP_WITHOUT_DESKTOP();

  WriteBytes(TempHome() / ".config/Quenfar/QUENFAR.INI", "[Preferences]\r\nShowTips=0\r\n");
  const fs::path list = TempHome() / "lists/farm.wlc";
  fs::create_directories(list.parent_path());
  fs::copy_file(fs::path(LEXIVANE_FIXTURES) / "wordlists/farm.wlc", list);
  ScriptedDialogsScope dialogs;
  TMainForm form;
  form.CommandLineList = list.string();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.FormActivate();
  ASSERT_EQ(WLWordCount, 8);
  ASSERT_TRUE(RunTool("xdotool", {"windowactivate", "--sync", WindowId(form)}));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

  // The teacher types over the first word; the edit is still open.
  WordListArea& wl = *form.WordList;
  wl.WLTable->setFocus();
  wl.WLTable->setCurrentCell(0, 1);
  ASSERT_TRUE(RunTool("xdotool", {"key", "--delay", "50", "F2", "ctrl+a", "p", "o", "n", "y"}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return wl.WLTableEditor->OpenEditor() != nullptr; }));

  ASSERT_TRUE(RunTool("xdotool", {"key", "alt+f"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return test::Menu(form, "File1")->isVisible(); }))
      << "Alt+F did not open the File menu";
  Screenshot("alt_f_file_menu.png");
  EXPECT_TRUE(dialogs->Log().empty()) << "a dialog came up instead of the menu";
  ASSERT_TRUE(RunTool("xdotool", {"key", "Escape"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !test::Menu(form, "File1")->isVisible(); }));

  // The close box: Yes to saving, into a folder that is gone. The save
  // fails and the window stays with the edit.
  dialogs->AnswerYes();
  dialogs->ChooseSave(QString::fromStdString((TempHome() / "gone/farm.wlc").string()));
  dialogs->ExpectError();
  ASSERT_TRUE(RunTool("wmctrl", {"-i", "-c", WindowId(form)}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogs->Texts(Kind::Error).isEmpty(); }));
  EXPECT_TRUE(form.isVisible()) << "the close box closed the window after the failed save";
  Screenshot("close_box_after_failed_save.png");
  EXPECT_EQ(wl.Cell(1, 1), "pony");

  // A command chosen from the keyboard that shows another page does leave
  // the page: the unsaved edit is offered for saving.
  dialogs->AnswerNo();
  ASSERT_TRUE(RunTool("xdotool", {"key", "--delay", "100", "alt+s", "p"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs->Texts(Kind::Question).size() == 2; }));
  EXPECT_EQ(dialogs->Texts(Kind::Question).last(), "Save Word List changes before proceeding?");
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(),
            test::Page(form, "PreferencesPg"));
}

// At a fresh start with no list, File > New from the keys and a word, Tab
// and its clue typed at once through the X server: the letters land in row
// 1 of the grid, none opens a menu.
TEST(DesktopSessionTest, NewFromTheKeysTakesAWordAndClueTypedAtOnce) {
  SKIP_WITHOUT_DESKTOP();
  WriteBytes(TempHome() / ".config/Quenfar/QUENFAR.INI", "[Preferences]\r\nShowTips=0\r\n");
  ScriptedDialogsScope dialogs;
  TMainForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.FormActivate();
  ASSERT_TRUE(RunTool("xdotool", {"windowactivate", "--sync", WindowId(form)}));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

  ASSERT_TRUE(RunTool("xdotool", {"key", "alt+f", "n", "s", "h", "e", "e", "p", "Tab", "b", "a",
                                  "a", "Return"}));
  WordListArea& wl = *form.WordList;
  EXPECT_TRUE(QTest::qWaitFor([&] { return wl.Cell(1, 2) == "baa"; }));
  Screenshot("new_typed_at_once.png");
  EXPECT_EQ(wl.Cell(1, 1), "sheep");
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(),
            test::Page(form, "WLGridPage"));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is open";
  EXPECT_TRUE(dialogs->Log().empty());
}

}  // namespace
}  // namespace lexivane::test
