// New and Add More Puzzle Words build from the loaded list and leave it as
// the teacher made it: nothing is asked about it afterwards, its file stays
// as it was, and a save writes it in its own order. A real edit after them
// is still asked about.
#include <QAction>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>

#include "tests/mainwindow/puzzle/puzzle_page_fixture.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptedDialogs::Kind;

// Reads the file in binary, so comparisons see every byte, CRLF endings included.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// Slot 0 is empty because lists are 1-based. This is the order the loaded list must keep after New
// or an addition.
const StringList kFarmWords = {"",       "horse",  "sheep",  "goat", "chicken",
                               "donkey", "turkey", "rabbit", "pig"};

// dialogs_ and form_ are made public so that the Step lambdas, which are free functions, can reach
// them.
class ListUntouchedTest : public PuzzlePageTest {
 public:
  using PuzzlePageTest::dialogs_;
  using PuzzlePageTest::form_;

  // farm.wlc copied to a folder of its own, opened and built as a crossword.
  void BuildFarmCrossword() {
    // Working on a private copy lets a later save show up as a byte change against original_.
    fs::create_directories(Folder());
    fs::copy_file(FixtureListFolder() + "farm.wlc", ListFile());
    original_ = ReadBytes(ListFile());
    // The folder, name and extension are set before LoadWordListFile, which opens the list from
    // them; the folder needs its trailing slash.
    WLDrive = Folder().string() + "/";
    WLName1 = "farm";
    WordListExt = ".wlc";
    form_.WordList->LoadWordListFile();
    MenuEntry(form_, "CrosswordPuzzle1")->trigger();
    ASSERT_GE(PuzPlacedCount, 2);
  }
  static fs::path Folder() { return TempHome() / "lists"; }
  static fs::path ListFile() { return Folder() / "farm.wlc"; }

  void New() { Page().ProgNewActBtn->click(); }
  void Add(const char* file, bool refused = false) {
    dialogs_->ChooseOpen(QString::fromStdString(FixtureListFolder() + file));
    // A refused addition raises a notice, whose answer must be queued before the click.
    if (refused) dialogs_->ExpectNotice();
    Opt().AddWLtoCWPBtn->click();
  }
  void RefusedAdd() { Add("noclue.wlc", true); }

  std::string original_;
};

struct Step {
  const char* name;
  std::function<void(ListUntouchedTest&)> run;
};

void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

// None of these sequences is expected to mark the list as modified.
const Step kSteps[] = {
    {"New", [](ListUntouchedTest& t) { t.New(); }},
    {"Add", [](ListUntouchedTest& t) { t.Add("more.wlc"); }},
    {"NewThenAdd",
     [](ListUntouchedTest& t) {
       t.New();
       t.Add("more.wlc");
     }},
    {"AddThenNewTwice",
     [](ListUntouchedTest& t) {
       t.Add("more.wlc");
       t.New();
       t.New();
     }},
    {"RefusedAdd", [](ListUntouchedTest& t) { t.RefusedAdd(); }},
    {"NewThenRefusedAdd",
     [](ListUntouchedTest& t) {
       t.New();
       t.RefusedAdd();
     }},
};

// The commands that commit the grid and ask to save a changed list first.
const Step kNextCommands[] = {
    {"Crossword", [](ListUntouchedTest& t) { MenuEntry(t.form_, "CrosswordPuzzle1")->trigger(); }},
    {"KrissKross",
     [](ListUntouchedTest& t) { MenuEntry(t.form_, "KrissKrossWords1")->trigger(); }},
    {"Exit", [](ListUntouchedTest& t) { t.form_.Exit1Click(); }},
    {"Close", [](ListUntouchedTest& t) { MenuEntry(t.form_, "Close1")->trigger(); }},
    {"Open",
     [](ListUntouchedTest& t) {
       // The path is queued before the menu entry, whose open dialog takes it.
       t.dialogs_->ChooseOpen(QString::fromStdString(FixtureListFolder() + "animals.wlc"));
       MenuEntry(t.form_, "Open1")->trigger();
     }},
};

// Combine runs all six steps against all five next commands, 30 cases in all.
class NothingEditedTest : public ListUntouchedTest,
                          public ::testing::WithParamInterface<std::tuple<Step, Step>> {};

TEST_P(NothingEditedTest, NoSaveQuestionAndTheFileIsUnchanged) {
  const auto& [step, next] = GetParam();
  BuildFarmCrossword();
  step.run(*this);
  // The order and the modified flag are checked before the next command, so that a failure shows
  // which part changed the list.
  EXPECT_EQ(WLWordList, kFarmWords);
  EXPECT_EQ(WLModified, 0);
  next.run(*this);
  EXPECT_EQ(dialogs_->Texts(Kind::Question), QStringList());
  EXPECT_EQ(ReadBytes(ListFile()), original_);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Step, Step>>& info) {
  // For example, "New" followed by "Exit" gives the case name "NewThenExit".
  return std::string(std::get<0>(info.param).name) + "Then" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NothingEditedTest,
                         ::testing::Combine(::testing::ValuesIn(kSteps),
                                            ::testing::ValuesIn(kNextCommands)),
                         CaseName);

TEST_F(ListUntouchedTest, ASaveAfterNewAndAddWritesTheListInItsOwnOrder) {
  BuildFarmCrossword();
  // before.wlc is written while the list is fresh. after.wlc must match it byte for byte once New
  // and the addition have run.
  dialogs_->ChooseSave(Q(Folder() / "before.wlc"));
  MenuEntry(form_, "Save1")->trigger();
  New();
  Add("more.wlc");
  New();
  dialogs_->ChooseSave(Q(Folder() / "after.wlc"));
  MenuEntry(form_, "Save1")->trigger();
  EXPECT_EQ(ReadBytes(Folder() / "after.wlc"), ReadBytes(Folder() / "before.wlc"));
  // horse follows a line break directly, so the first word is written in the list's own order.
  EXPECT_NE(ReadBytes(Folder() / "after.wlc").find("\r\nhorse,"), std::string::npos);
}

// What the teacher changes in the grid after New is asked about as always,
// also an order that is the one New builds from.
TEST_F(ListUntouchedTest, AnEditAfterNewIsStillAskedAbout) {
  struct Edit {
    const char* name;
    std::function<void(WordListArea&, const StringList& clues)> make;
    std::function<void()> check;
  };
  const Edit edits[] = {
      {"AClue", [](WordListArea& wl, const StringList&) { wl.SetCell(2, 2, "It gives warm wool"); },
       [] { EXPECT_EQ(WLClueList.at(2), "It gives warm wool"); }},
      {"TheOrder",
       [](WordListArea& wl, const StringList& clues) {
         for (int row = 1; row <= 8; ++row) {
           // Row r takes entry (r + 2) % 8 + 1: row 1 gets entry 4, chicken, row 6 gets entry 1,
           // horse, and row 8 gets entry 3, goat. This turns the list three entries further.
           const std::size_t entry = (row + 2) % 8 + 1;
           wl.SetCell(row, 1, QString::fromStdString(kFarmWords[entry]));
           // The clue list is passed in so that each clue moves with its word.
           wl.SetCell(row, 2, QString::fromStdString(clues.at(entry)));
         }
       },
       [] {
         EXPECT_EQ(WLWordList, (StringList{"", "chicken", "donkey", "turkey", "rabbit", "pig",
                                           "horse", "sheep", "goat"}));
       }},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    // A fresh dialog scope for each edit keeps the question texts of one pass apart from the next.
    ScriptedDialogsScope answers;
    // copy_file fails by default when the target exists, so the folder from the previous pass is
    // removed first.
    fs::remove_all(Folder());
    BuildFarmCrossword();
    New();
    edit.make(*form_.WordList, WLClueList);
    // Answering No to the save question leaves the file as it was, which the last check relies on.
    answers->AnswerNo();
    MenuEntry(form_, "CrosswordPuzzle1")->trigger();
    EXPECT_EQ(answers->Texts(Kind::Question),
              QStringList{"Save Word List changes before proceeding?"});
    EXPECT_EQ(WLModified, 4);
    edit.check();
    EXPECT_EQ(ReadBytes(ListFile()), original_);
  }
}

}  // namespace
}  // namespace lexivane::test
