// The list the next start opens is one really written or read: an HTML
// copy, a save in the older format or a save that failed never leaves it
// naming a file that is not there.
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <set>

#include "data/settings.h"
#include "mainwindow/settings/preferences_page.h"
#include "mainwindow/settings/settings_pages.h"
#include "platform/ini_file.h"
#include "tests/mainwindow/window/startup_fixture.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

namespace fs = std::filesystem;


struct NextStart {
  QString listShown;  // by the status bar
  int words;
  StringList clues;
  std::string info;
};

// Starts with `list` named on the command line, lets the teacher work in the
// window with scripted answers, and closes it (the settings are saved on
// exit).
void WorkWith(const fs::path& list,
              const std::function<void(TMainForm&, ScriptedDialogs&)>& teacher) {
  ScriptedDialogsScope dialogs;
  TMainForm form;
  form.CommandLineList = list.string();
  form.FormActivate();
  teacher(form, *dialogs);
  form.close();
  EXPECT_TRUE(dialogs->AllAnswered());
}

// What the next start, without a list named, opens.
NextStart StartAgain() {
  ClearWordLists();
  ScriptedDialogsScope dialogs;
  TMainForm next;
  next.FormActivate();
  return {test::Pane(next, "StatusWL")->text(), WLWordCount, WLClueList, WLTopicInfo};
}

// Starts with farm.wlc, saves it as `typed` with the teacher's answers,
// closes and starts again. `info`, when given, is typed as the extra
// information first and saved with the list.
NextStart NextStartAfterSaveAs(const fs::path& typed, bool fails, const char* info) {
  WriteSettings("ShowTips=0\r\n");
  const fs::path farm = CopyFixture("farm.wlc", ListsFolder() / "farm.wlc");
  WorkWith(farm, [&](TMainForm& form, ScriptedDialogs& dialogs) {
    if (info != nullptr) form.WordList->EdtWLInfo->setText(info);
    dialogs.ChooseSave(Q(typed));
    if (fails) dialogs.ExpectError();
    test::MenuEntry(form, "SaveAs1")->trigger();
  });
  return StartAgain();
}

struct SaveAsCase {
  const char* name;
  fs::path typed;
  const char* info;     // typed as the extra information first, or null
  const char* written;  // nothing when the save fails
  const char* nextStartShows;
};

TEST(NextStartListTest, OnlyAWrittenListFileIsOpenedAtTheNextStart) {
  const SaveAsCase cases[] = {
      {"HTML table", ListsFolder() / "farm table.htm", nullptr, "farm table.htm", "farm.wlc"},
      // The older format holds no extra information.
      {"older format", ListsFolder() / "old farm.wl", "", "old farm.WL", "old farm.wl"},
      {"older format that cannot hold it", ListsFolder() / "old farm.wl", nullptr, nullptr,
       "farm.wlc"},
      {"current format", ListsFolder() / "new farm", nullptr, "new farm.wlc", "new farm.wlc"},
      {"a folder that is gone", ListsFolder() / "gone/farm.wlc", nullptr, nullptr, "farm.wlc"},
  };
  for (const SaveAsCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(ListsFolder());
    const NextStart next = NextStartAfterSaveAs(c.typed, c.written == nullptr, c.info);
    if (c.written != nullptr) {
      EXPECT_TRUE(fs::exists(ListsFolder() / c.written));
    } else {
      EXPECT_FALSE(fs::exists(ListsFolder() / "old farm.WL"));
    }
    EXPECT_EQ(next.listShown, c.nextStartShows);
    EXPECT_EQ(next.words, 8);
  }
}

// A teacher saves a long list with a quoted clue and extra information as
// class.csv: the older format would cut the clue and drop the information,
// so nothing is written, the message says why, and the list stays changed
// and named for the next start, which opens it whole.
TEST(NextStartListTest, AListTheOlderFormatCannotHoldIsNotCutToFit) {
  WriteSettings("ShowTips=0\r\n");
  std::string bytes = "Spring,\"Spring term, unit 3\"\r\n";
  for (int i = 1; i <= 250; ++i) {
    const std::string n = std::to_string(i);
    bytes += "word" + n + (i == 17 ? ",\"He said \"\"moo\"\" twice\"" : ",clue" + n) + "\r\n";
  }
  const fs::path spring = ListsFolder() / "spring.wlc";
  WriteBytes(spring, bytes);
  WorkWith(spring, [&](TMainForm& form, ScriptedDialogs& dialogs) {
    form.WordList->SetCell(1, 2, "mended");
    dialogs.ChooseSave(Q(ListsFolder() / "class.csv"));
    dialogs.ExpectError();
    test::MenuEntry(form, "SaveAs1")->trigger();
    EXPECT_EQ(dialogs.Texts(Kind::Error),
              QStringList{"Nothing was saved. class.WL would be written in the older word list "
                          "format, which cannot hold:\n"
                          "- the double quotes in entry 17 (word17)\n"
                          "- the Extra Info text\n\n"
                          "To keep everything, save the list as a Word List File (*.wlc)."});
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(ListsFolder()))
      files.insert(entry.path().filename());
    EXPECT_EQ(files, std::set<std::string>{"spring.wlc"});
    EXPECT_EQ(ReadBytes(spring), bytes);
    EXPECT_GT(WLModified, 0);
    dialogs.AnswerNo();  // closing asks about the changed list
  });
  const NextStart next = StartAgain();
  EXPECT_EQ(next.listShown, "spring.wlc");
  EXPECT_EQ(next.words, 250);
  EXPECT_EQ(next.clues.at(17), "He said \"moo\" twice");
  EXPECT_EQ(next.info, "Spring term, unit 3");
}

// Types `folder` into the preferences page's "Word List Folder Location",
// leaves the box and presses "Save Settings", as a teacher does.
void PointFolderBoxAt(TMainForm& form, const std::string& folder) {
  test::MenuEntry(form, "Preferences1")->trigger();
  PreferencesPage& page = *form.Settings->Preferences;
  page.WordListFldrEdit->setText(QString::fromUtf8(folder));
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(page.WordListFldrEdit, &out);
  page.SaveSettingsBtnClick();
}

// The folder box points the word list dialogs elsewhere, and so does a
// sudoku saved elsewhere; the list last opened stays where it is, and the
// next start opens it from there, with the dialogs still where they were
// pointed.
TEST(NextStartListTest, TheLastListOpensFromItsFolderWhereverTheDialogsPoint) {
  const fs::path elsewhere = TempHome() / "elsewhere";
  fs::create_directories(elsewhere);
  const struct {
    const char* name;
    std::function<void(TMainForm&, ScriptedDialogs&)> teacher;
    std::string dialogFolder;
  } cases[] = {
      {"folder box: another folder",
       [&](TMainForm& form, ScriptedDialogs&) { PointFolderBoxAt(form, elsewhere.string()); },
       elsewhere.string() + "/"},
      {"folder box: emptied, the documents folder",
       [](TMainForm& form, ScriptedDialogs&) { PointFolderBoxAt(form, ""); }, ""},
      {"folder box: a folder that does not exist",
       [](TMainForm& form, ScriptedDialogs&) { PointFolderBoxAt(form, "/no/such/folder"); },
       "/no/such/folder/"},
      {"a sudoku saved in another folder",
       [&](TMainForm& form, ScriptedDialogs& dialogs) {
         test::MenuEntry(form, "SudokuPuzzle1")->trigger();
         dialogs.ChooseSave(Q(elsewhere / "week 3.sud"));
         test::MenuEntry(form, "Save1")->trigger();
         ASSERT_TRUE(fs::exists(elsewhere / "week 3.sud"));
       },
       elsewhere.string() + "/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettings("ShowTips=0\r\n");
    const fs::path farm = CopyFixture("farm.wlc", ListsFolder() / "farm.wlc");
    WorkWith(farm, c.teacher);
    EXPECT_EQ(IniFile(SettingsFile().string()).ReadString("General", "LastListFolder", ""),
              ListsFolder().string() + "/");
    const NextStart next = StartAgain();
    EXPECT_EQ(next.listShown, "farm.wlc");
    EXPECT_EQ(next.words, 8);
    EXPECT_EQ(WLDrive, c.dialogFolder.empty() ? DocumentsDir : c.dialogFolder);
  }
}

}  // namespace
}  // namespace lexivane::test
