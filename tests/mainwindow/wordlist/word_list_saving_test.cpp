// Saving from the window as a teacher does: a file is never replaced
// without asking, by the name the save really writes, and Save on the word
// list page saves the word list.

#include <QAction>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "data/globals.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;
using Kind = test::ScriptedDialogs::Kind;

fs::path Lists() { return test::TempHome() / "lists"; }

using test::Q;
using test::ReadBytes;
using test::WriteBytes;

std::set<std::string> FilesInLists() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(Lists())) names.insert(entry.path().filename());
  return names;
}

// How the teacher came to press Save.
enum class Before {
  ListOpened,           // farm.wlc opened from the command line, a clue mended
  InfoCleared,          // the same, and its extra information, which the older
                        // format does not hold, cleared
  SudokuMade,           // the same, then a sudoku made on the puzzle page
  StartPageSudokuLast,  // farm.wlc remembered with the sudoku as the last activity:
                        // the start page, Edit Word List, a clue mended
};

struct SaveCase {
  const char* name;
  Before before;
  const char* existing;  // a file already in the lists folder, or ""
  const char* typed;     // the name typed in the save dialog
  const char* asked;     // the file the replace question names, or "" for none
  bool replace;          // the answer to it
  const char* retyped;   // typed when the dialog comes back after No; "" cancels
  const char* written;   // the file that then holds the mended list, or ""
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kOldBytes = "bytes of another file\r\n";
constexpr const char* kMended = "mended clue";

class WordListSavingTest : public ::testing::TestWithParam<SaveCase> {
 protected:
  void Start(Before before) {
    fs::create_directories(test::TempHome() / ".config/Quenfar");
    std::string general;
    if (before == Before::StartPageSudokuLast)
      general = "FLastAct=21\r\nAutoLoadWL=1\r\nWLName1=farm\r\nWordListExt=.wlc\r\nWLDrive=" +
                Lists().string() + "/\r\n";
    WriteBytes(test::TempHome() / ".config/Quenfar/QUENFAR.INI",
              "[Preferences]\r\nShowTips=0\r\n[General]\r\n" + general);
    fs::create_directories(Lists());
    fs::copy_file(fs::path(LEXIVANE_FIXTURES) / "wordlists/farm.wlc", Lists() / "farm.wlc");
    form = std::make_unique<TMainForm>();
    if (before != Before::StartPageSudokuLast)
      form->CommandLineList = (Lists() / "farm.wlc").string();
    form->FormActivate();
    ASSERT_EQ(WLWordCount, 8);
    if (before == Before::StartPageSudokuLast) {
      ASSERT_EQ(test::Pages(*form, "MainPageControl")->currentWidget(),
                test::Page(*form, "PrintActPg"));
      test::MenuEntry(*form, "EditWordList1")->trigger();
    }
    form->WordList->SetCell(1, 2, kMended);
    if (before == Before::InfoCleared) form->WordList->EdtWLInfo->clear();
    if (before == Before::SudokuMade) test::MenuEntry(*form, "SudokuPuzzle1")->trigger();
  }

  test::ScriptedDialogsScope dialogs;
  std::unique_ptr<TMainForm> form;
};

TEST_P(WordListSavingTest, SaveAsksBeforeReplacingTheFileItWrites) {
  const SaveCase& c = GetParam();
  if (c.existing[0] != '\0') WriteBytes(Lists() / c.existing, kOldBytes);
  Start(c.before);

  dialogs->ChooseSave(Q(Lists() / c.typed));
  if (c.asked[0] != '\0' && c.replace) dialogs->AnswerYes();
  if (c.asked[0] != '\0' && !c.replace) {
    dialogs->AnswerNo();
    dialogs->ChooseSave(c.retyped[0] == '\0' ? QString() : Q(Lists() / c.retyped));
  }
  test::MenuEntry(*form, "Save1")->trigger();

  const QStringList asked = dialogs->Texts(Kind::Question);
  if (c.asked[0] == '\0') {
    EXPECT_TRUE(asked.isEmpty()) << asked.join(" | ").toStdString();
  } else {
    EXPECT_EQ(asked.join(" | ").toStdString(),
              std::string(c.asked) + " already exists.\nDo you want to replace it?");
  }
  std::set<std::string> expected{"farm.wlc"};
  for (const char* name : {c.existing, c.written}) {
    if (name[0] != '\0') expected.insert(name);
  }
  EXPECT_EQ(FilesInLists(), expected);
  if (c.existing[0] != '\0' && std::string(c.existing) != c.written) {
    EXPECT_EQ(ReadBytes(Lists() / c.existing), kOldBytes) << "replaced without asking";
  }
  if (c.written[0] != '\0') {
    EXPECT_NE(ReadBytes(Lists() / c.written).find(kMended), std::string::npos);
  }
}

const SaveCase kSaveCases[] = {
    {"NoExtensionTypedNamesTheWlcFile", Before::ListOpened, "animals.wlc", "animals",
     "animals.wlc", false, "", ""},
    {"YesReplacesIt", Before::ListOpened, "animals.wlc", "animals", "animals.wlc", true, "",
     "animals.wlc"},
    {"NoOffersTheDialogAgain", Before::ListOpened, "Other.wlc", "other.wlc", "Other.wlc", false,
     "other2", "other2.wlc"},
    {"TheOlderFormatNamesItsOwnFile", Before::InfoCleared, "Old.WL", "old.wl", "Old.WL", true, "",
     "Old.WL"},
    {"ACsvNameNamesTheOlderFormatFile", Before::InfoCleared, "class.wl", "class.csv", "class.wl",
     true, "", "class.wl"},
    {"NoToTheOlderFormatFileOffersTheDialogAgain", Before::InfoCleared, "class.WL", "class.csv",
     "class.WL", false, "class", "class.wlc"},
    {"ASudokuNamesItsSudFile", Before::SudokuMade, "puzzle.sud", "puzzle", "puzzle.sud", false,
     "", ""},
    {"TheStartPageWithTheSudokuLastSavesTheList", Before::StartPageSudokuLast, "", "farm",
     "farm.wlc", true, "", "farm.wlc"},
};

INSTANTIATE_TEST_SUITE_P(Cases, WordListSavingTest, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexivane
