// Closing the window and leaving the word list page as a teacher does: an
// edit the program cannot keep holds the window open, a menu opened from
// the keyboard is no leaving of the page, and the list loaded at closing is
// the one the next start opens.

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "data/globals.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

namespace fs = std::filesystem;

fs::path Lists() { return TempHome() / "lists"; }
QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

void StartWithoutTips() {
  WriteBytes(TempHome() / ".config/Quenfar/QUENFAR.INI", "[Preferences]\r\nShowTips=0\r\n");
}

fs::path CopyList(const std::string& fixture) {
  fs::create_directories(Lists());
  fs::copy_file(fs::path(LEXIVANE_FIXTURES) / "wordlists" / fixture, Lists() / fixture);
  return Lists() / fixture;
}

enum class Closing { CloseBox, Exit };

struct CloseCase {
  const char* name;
  Closing how;
  const char* word2;  // typed over the second word, UTF-8
  // The save question is answered Yes and this folder chosen in the save
  // dialog; "" cancels the dialog; null: no question comes.
  const char* savedIn;
  bool error;  // an error box comes
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class WindowClosingTest : public ::testing::TestWithParam<CloseCase> {
 protected:
  ScriptedDialogsScope dialogs;
};

// Closing after an edit the program could not keep, or whose save the
// teacher cancelled, leaves the window open with the edit; the teacher can
// then still close it.
TEST_P(WindowClosingTest, AnEditThatIsNotKeptHoldsTheWindowOpen) {
  const CloseCase& c = GetParam();
  StartWithoutTips();
  TMainForm form;
  form.CommandLineList = CopyList("farm.wlc").string();
  form.FormActivate();
  form.show();
  WordListArea& wl = *form.WordList;
  wl.SetCell(2, 1, QString::fromUtf8(c.word2));

  if (c.savedIn != nullptr) {
    dialogs->AnswerYes();
    dialogs->ChooseSave(c.savedIn[0] == '\0' ? QString() : Q(TempHome() / c.savedIn / "farm.wlc"));
  }
  if (c.error) dialogs->ExpectError();
  if (c.how == Closing::Exit)
    test::MenuEntry(form, "Exit1")->trigger();
  else
    form.close();
  EXPECT_TRUE(form.isVisible()) << "the close lost the edit";
  EXPECT_EQ(wl.Cell(2, 1), QString::fromUtf8(c.word2));

  wl.SetCell(2, 1, "ram");
  dialogs->AnswerNo();
  form.close();
  EXPECT_FALSE(form.isVisible());
}

const CloseCase kCloseCases[] = {
    {"ASaveThatFails", Closing::CloseBox, "lamb", "folder that is gone", true},
    {"AWordTheListCannotHold", Closing::CloseBox, "\xc5\x82\xc3\xb3\x64\xc5\xba", nullptr,
     true},  // łódź
    {"CancelInTheSaveDialog", Closing::CloseBox, "lamb", "", false},
    {"ExitThenCancelInTheSaveDialog", Closing::Exit, "lamb", "", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, WindowClosingTest, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct MenuKeyCase {
  const char* name;
  Qt::Key key;  // pressed with Alt
  const char* menu;
};

void PrintTo(const MenuKeyCase& c, std::ostream* out) { *out << c.name; }

class MenuKeyTest : public WordListPageTest, public ::testing::WithParamInterface<MenuKeyCase> {};

// With a word being typed, Alt and a menu's letter open that menu at once:
// the focus going to the menu bar is not leaving the page, so there is no
// save question and the Edit menu keeps its clipboard entries.
TEST_P(MenuKeyTest, AMenuOpenedFromTheKeyboardStaysOnThePage) {
  const MenuKeyCase& c = GetParam();
  Load({{"ox", "animal"}, {"horse", "big animal"}});
  Show();
  test::MenuEntry(form, "EditWordList1")->trigger();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  wl.WLGridPageEnter();
  QWidget* editor = EditCell(1, 1);
  ASSERT_NE(editor, nullptr);
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_End);
  Type(editor, "en");

  QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
  QMenu* menu = test::Menu(form, c.menu);
  EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
  EXPECT_TRUE(dialogs->Log().empty());
  for (QAction* entry : {test::MenuEntry(form, "Copy1"), test::MenuEntry(form, "Cut1"),
                         test::MenuEntry(form, "Paste1")})
    EXPECT_TRUE(entry->isEnabled()) << entry->text().toStdString();

  menu->close();
  wl.GridToWordList();
  EXPECT_EQ(WLWordList.at(1), "oxen") << "the word being typed was lost";
}

const MenuKeyCase kMenuKeyCases[] = {
    {"AltFOpensTheFileMenu", Qt::Key_F, "File1"},
    {"AltEOpensTheEditMenu", Qt::Key_E, "Edit1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MenuKeyTest, ::testing::ValuesIn(kMenuKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Words added to the puzzle from a list in the older format leave the
// loaded list's own name, which closing keeps for the next start to open.
TEST(NextStartTest, WordsAddedFromAnOlderListKeepTheLoadedListForTheNextStart) {
  StartWithoutTips();
  WriteBytes(Lists() / "pets.WL",
             " 2\r\n\"Pets\"\r\n\"cat\"\"a small pet\"\r\n\"dog\"\"It barks\"\r\n");
  ScriptedDialogsScope dialogs;
  TMainForm form;
  form.CommandLineList = CopyList("farm.wlc").string();
  form.FormActivate();
  test::MenuEntry(form, "CrosswordPuzzle1")->trigger();
  const QString wordsBefore = form.Puzzle->Options().PuzWdCntLbl->text();
  dialogs->ChooseOpen(Q(Lists() / "pets.WL"));
  form.Puzzle->Options().AddWLtoCWPBtn->click();
  ASSERT_NE(form.Puzzle->Options().PuzWdCntLbl->text(), wordsBefore) << "no word was added";
  EXPECT_EQ(test::Pane(form, "StatusWL")->text(), "farm.wlc");
  form.close();  // "Save Settings on Exit" is on by default

  const std::string settings = ReadBytes(TempHome() / ".config/Quenfar/QUENFAR.INI");
  for (const std::string& line :
       {std::string("WLName1=farm"), std::string("WordListExt=.wlc"), "WLDrive=" + Lists().string() + "/"})
    EXPECT_NE(settings.find("\r\n" + line + "\r\n"), std::string::npos) << line;
}

}  // namespace
}  // namespace lexivane::test
