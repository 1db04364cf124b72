// A page shown by a command or at start takes what is typed at once into
// its grid, from the keyboard alone: the menus are used by their keys, and
// the letters that follow go into a cell, never to a menu or a command.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "data/globals.h"
#include "mainwindow/settings/instructions_page.h"
#include "mainwindow/settings/settings_pages.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "tests/mainwindow/window/startup_fixture.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

namespace fs = std::filesystem;

// The keyboard: each key goes to the window that has the keyboard, as the
// desktop sends it, and from there to whatever widget Qt gives it to.
QWindow* KeyboardWindow(TMainForm& form) {
  QWindow* window = QGuiApplication::focusWindow();
  return window != nullptr ? window : form.windowHandle();
}

void Key(TMainForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(KeyboardWindow(form), key, modifiers);
}

// Typed at full speed: no pause for timers between the keys.
void Type(TMainForm& form, const std::string& text) {
  for (const char c : text) {
    if (c == '\t')
      Key(form, Qt::Key_Tab);
    else if (c == '\n')
      Key(form, Qt::Key_Return);
    else
      QTest::keyClick(KeyboardWindow(form), c);
  }
}

std::string PageShown(const TMainForm& form) {
  return Pages(form, "MainPageControl")->currentWidget()->objectName().toStdString();
}

fs::path FarmCopy() { return CopyFixture("farm.wlc", ListsFolder() / "farm.wlc"); }

// The window after its first activation, active, with no tips dialog.
class PageKeyboardTest : public ::testing::Test {
 public:
  void Start(const std::string& general = {}) {
    WriteSettings("ShowTips=0\r\n", general);
    window = std::make_unique<TMainForm>();  // reads the settings
    TMainForm& form = *window;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.FormActivate();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // Nothing holds the keyboard, as after a click on an empty part of the
  // window or a page without a control.
  static void NoControlFocused() {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
  }

  // Saves the list by keys into `path` and returns the file's bytes.
  std::string SaveListByKeys(const fs::path& path) {
    dialogs->ChooseSave(QString::fromStdString(path.string()));
    Key(*window, Qt::Key_F, Qt::AltModifier);
    Key(*window, Qt::Key_S);
    return ReadBytes(path);
  }

  ScriptedDialogsScope dialogs;
  std::unique_ptr<TMainForm> window;
};

struct Reached {
  const char* how;
  // Starts the window and reaches the page.
  std::function<void(PageKeyboardTest&, ScriptedDialogs&)> reach;
};

void PrintTo(const Reached& r, std::ostream* out) { *out << r.how; }

// Fresh start with no list: the word list page, nothing focused.
void StartWithNoList(PageKeyboardTest& t) { t.Start(); }

class WordListReachedTest : public PageKeyboardTest,
                            public ::testing::WithParamInterface<Reached> {};

// Reached by its command (or by the start itself), the word list grid
// takes a word, Tab and its clue typed at once into row 1; saved by keys,
// they are the list's first entry.
TEST_P(WordListReachedTest, AWordAndClueTypedAtOnceAreRowOne) {
  GetParam().reach(*this, *dialogs);
  if (HasFatalFailure()) return;
  TMainForm& form = *window;
  Type(form, "sheep\tbaa\n");

  EXPECT_EQ(PageShown(form), "WLGridPage");
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is open";
  EXPECT_EQ(form.WordList->Cell(1, 1).toStdString(), "sheep");
  EXPECT_EQ(form.WordList->Cell(1, 2).toStdString(), "baa");
  const std::string saved = SaveListByKeys(TempHome() / "typed.wlc");
  EXPECT_NE(saved.find("\r\nsheep,baa\r\n"), std::string::npos) << saved;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, WordListReachedTest,
    ::testing::Values(
        Reached{"start with no list",
                [](PageKeyboardTest& t, ScriptedDialogs&) { StartWithNoList(t); }},
        Reached{"New",
                [](PageKeyboardTest& t, ScriptedDialogs&) {
                  StartWithNoList(t);
                  TMainForm& form = *t.window;
                  PageKeyboardTest::NoControlFocused();
                  Key(form, Qt::Key_F, Qt::AltModifier);
                  Key(form, Qt::Key_N);
                }},
        Reached{"Open",
                [](PageKeyboardTest& t, ScriptedDialogs& dialogs) {
                  StartWithNoList(t);
                  TMainForm& form = *t.window;
                  PageKeyboardTest::NoControlFocused();
                  dialogs.ChooseOpen(QString::fromStdString(FarmCopy().string()));
                  Key(form, Qt::Key_F, Qt::AltModifier);
                  Key(form, Qt::Key_O);
                  ASSERT_EQ(WLWordCount, 8);
                }},
        Reached{"Close",
                [](PageKeyboardTest& t, ScriptedDialogs& dialogs) {
                  StartWithNoList(t);
                  TMainForm& form = *t.window;
                  dialogs.ChooseOpen(QString::fromStdString(FarmCopy().string()));
                  MenuEntry(form, "Open1")->trigger();
                  PageKeyboardTest::NoControlFocused();
                  Key(form, Qt::Key_F, Qt::AltModifier);
                  Key(form, Qt::Key_C);
                  ASSERT_EQ(form.WordList->Cell(1, 1).toStdString(), "");
                }},
        Reached{"Edit Word List",
                [](PageKeyboardTest& t, ScriptedDialogs&) {
                  // A remembered list: the start shows the puzzle page.
                  const fs::path farm = FarmCopy();
                  t.Start("WLDrive=" + farm.parent_path().string() + "/\r\nWLName1=farm\r\n");
                  TMainForm& form = *t.window;
                  ASSERT_EQ(PageShown(form), "PrintActPg");
                  PageKeyboardTest::NoControlFocused();
                  Key(form, Qt::Key_E, Qt::AltModifier);
                  Key(form, Qt::Key_Return);  // its first entry, which has no access key
                }}));

// The instructions page, reached by its keys, takes a text typed at once
// into row 1's text; its Save by keys stores it.
TEST_F(PageKeyboardTest, InstructionTextReachedByKeysTakesTheTextIntoRowOne) {
  Start();
  TMainForm& form = *window;
  NoControlFocused();
  Key(form, Qt::Key_S, Qt::AltModifier);
  Key(form, Qt::Key_I);
  Type(form, "Read all clues\n");

  EXPECT_EQ(PageShown(form), "InstructionsPg");
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is open";
  QTableWidget* grid = form.Settings->Instructions->InstTable;
  EXPECT_EQ(grid->item(0, 2)->text().toStdString(), "Read all clues");
  Key(form, Qt::Key_V, Qt::AltModifier);  // Sa&ve, which clicks the button a moment later
  EXPECT_TRUE(QTest::qWaitFor([] {
    return ReadBytes(SettingsFile()).find("\r\nInst32=Read all clues\r\n") != std::string::npos;
  }));
}

// On a page without a grid, letters typed after its command go nowhere:
// no menu opens and no page changes.
TEST_F(PageKeyboardTest, LettersTypedOnAPageWithoutAGridOpenNoMenu) {
  Start();
  TMainForm& form = *window;
  struct Page {
    Qt::Key menu;
    Qt::Key entry;
    const char* shown;
  };
  for (const Page& page : {Page{Qt::Key_H, Qt::Key_A, "AboutPg"},
                           Page{Qt::Key_S, Qt::Key_P, "PreferencesPg"}}) {
    NoControlFocused();
    Key(form, page.menu, Qt::AltModifier);
    if (page.entry == Qt::Key_A) {
      // About has no access key: it is the last entry of the Help menu.
      Key(form, Qt::Key_Up);
      Key(form, Qt::Key_Return);
    } else {
      Key(form, page.entry);
    }
    ASSERT_EQ(PageShown(form), page.shown);
    Type(form, "sip\n");
    EXPECT_EQ(PageShown(form), page.shown);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << page.shown << ": a menu is open";
  }
  EXPECT_TRUE(dialogs->Log().empty());
}

// Tab into a grid from the control before it: the first text typed lands
// in a cell that takes it, not in the fixed number column.
TEST_F(PageKeyboardTest, TabIntoAGridMakesACellThatTakesTextCurrent) {
  Start();
  TMainForm& form = *window;
  form.WordList->EdtWLInfo->setFocus();
  Type(form, "\tsheep\n");
  EXPECT_EQ(form.WordList->Cell(1, 1).toStdString(), "sheep");

  MenuEntry(form, "Instructions1")->trigger();
  InstructionsPage& page = *form.Settings->Instructions;
  page.InstructionsHelpBtn->setFocus();
  Type(form, "\tRead\n");
  EXPECT_EQ(page.InstTable->item(0, 2)->text().toStdString(), "Read");
}

}  // namespace
}  // namespace lexivane::test
