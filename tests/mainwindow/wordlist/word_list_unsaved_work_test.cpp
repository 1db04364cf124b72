// Work typed or brought into the grid is never lost without a question:
// whichever row it starts in, however it came (typed, pasted, merged,
// imported), and after a save question answered No.
#include <QClipboard>
#include <QStackedWidget>

#include <functional>
#include <iterator>
#include <tuple>
#include <vector>

#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

namespace fs = std::filesystem;

const Entries kThree = {{"cat", "a pet"}, {"cow", "says moo"}, {"ox", "pulls carts"}};

fs::path Saved() { return Documents() / "typed.wlc"; }

enum class Emptied { AtStart, ByNew, ByClose };
enum class Entered { TypedInRow2, PastedAtRow180 };
enum class Command { Save, Close, Open, Exit };

class TypedBelowRowOneTest
    : public WordListPageTest,
      public ::testing::WithParamInterface<std::tuple<Emptied, Entered, Command>> {
 protected:
  void EmptyTheGrid(Emptied how) {
    if (how == Emptied::AtStart) return;
    Load(kThree);
    WLName1 = "three";
    if (how == Emptied::ByNew)
      test::MenuEntry(form, "NewWordList1")->trigger();
    else
      test::MenuEntry(form, "Close1")->trigger();
  }
  void Enter(Entered how) {
    if (how == Entered::TypedInRow2) {
      wl.SetCell(2, 1, "hen");
      wl.SetCell(2, 2, "lays eggs");
      return;
    }
    test::Pages(form, "MainPageControl")->setCurrentWidget(test::Page(form, "WLGridPage"));
    wl.WLTable->setCurrentCell(179, 1);  // the grid scrolled down, row 180 clicked
    QApplication::clipboard()->setText("hen\tlays eggs\r\nduck\tswims\r\n");
    wl.PasteBtnClick();
  }
  void Run(Command command) {
    if (command == Command::Save) {
      dialogs->ChooseSave(Q(Saved()));
      test::MenuEntry(form, "Save1")->trigger();
      return;
    }
    // Open asks once the file to open is chosen.
    if (command == Command::Open) dialogs->ChooseOpen(Q(kFixtures / "animals.wlc"));
    dialogs->AnswerYes();
    dialogs->ChooseSave(Q(Saved()));
    if (command == Command::Close) test::MenuEntry(form, "Close1")->trigger();
    if (command == Command::Exit) form.Exit1Click();
    if (command == Command::Open) test::MenuEntry(form, "Open1")->trigger();
  }
};

TEST_P(TypedBelowRowOneTest, TheEntriesAreSavedOrAskedAbout) {
  const auto [emptied, entered, command] = GetParam();
  EmptyTheGrid(emptied);
  Enter(entered);
  Run(command);
  const std::string saved = ReadBytes(Saved());
  EXPECT_NE(saved.find("hen,"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("cat"), std::string::npos) << saved;
}

std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<Emptied, Entered, Command>>& info) {
  static const char* const kEmptied[] = {"AtStart", "AfterNew", "AfterClose"};
  static const char* const kEntered[] = {"TypedInRow2", "PastedAtRow180"};
  static const char* const kCommands[] = {"Save", "Close", "Open", "Exit"};
  const auto [emptied, entered, command] = info.param;
  return std::string(kEmptied[static_cast<int>(emptied)]) +
         kEntered[static_cast<int>(entered)] + kCommands[static_cast<int>(command)];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedBelowRowOneTest,
    ::testing::Combine(::testing::Values(Emptied::AtStart, Emptied::ByNew, Emptied::ByClose),
                       ::testing::Values(Entered::TypedInRow2, Entered::PastedAtRow180),
                       ::testing::Values(Command::Save, Command::Close, Command::Open,
                                         Command::Exit)),
    CaseName);

using FormCommand = std::pair<const char*, std::function<void(TMainForm&)>>;

// The commands that close or replace the list, asking first to save it.
const FormCommand kListClosings[] = {
    {"Exit", [](TMainForm& f) { f.Exit1Click(); }},
    {"Close", [](TMainForm& f) { test::MenuEntry(f, "Close1")->trigger(); }},
    {"New", [](TMainForm& f) { test::MenuEntry(f, "NewWordList1")->trigger(); }},
};

class UnsavedWorkTest : public WordListPageTest {
 protected:
  void LoadSavedList() {
    WriteBytes(Documents() / "three.wlc",
               "Topic\r\ncat,a pet\r\ncow,says moo\r\nox,pulls carts\r\n");
    WLDrive = DocumentsDir;
    WLName1 = "three";
    WordListExt = ".wlc";
    wl.LoadWordListFile();
  }
};

// The merged or imported words are in no file yet: closing asks to save them.
TEST_F(UnsavedWorkTest, MergedOrImportedWordsAreAskedAboutWhenTheListCloses) {
  // Each file brings a clue the loaded list lacks.
  const std::tuple<const char*, const char*, const char*, std::function<void()>> bringers[] = {
      {"merge", "animals.wlc", "cold", [this] { wl.MergeWLBtnClick(); }},
      {"import", "import.csv", "a small pet", [this] { wl.Import1Click(); }},
  };
  for (const auto& [name, file, brought, bring] : bringers) {
    SCOPED_TRACE(name);
    ScriptedDialogsScope answers;
    LoadSavedList();
    answers->ChooseOpen(Q(kFixtures / file));
    bring();
    answers->AnswerYes();
    answers->ChooseSave(Q(Saved()));
    test::MenuEntry(form, "Close1")->trigger();
    EXPECT_EQ(answers->Texts(Kind::Question).size(), 1);
    EXPECT_NE(ReadBytes(Saved()).find(brought), std::string::npos);
    fs::remove(Saved());
  }
}

TEST_F(UnsavedWorkTest, AMergeThatAddsNothingLeavesTheListUnchanged) {
  LoadSavedList();
  dialogs->ChooseOpen(Q(Documents() / "three.wlc"));
  wl.MergeWLBtnClick();
  EXPECT_EQ(WLModified, 0);
  test::MenuEntry(form, "Close1")->trigger();  // no question
}

// No to the save question goes on without saving; the edit stays marked,
// and is asked about again before it could be lost, not at every command
// that keeps it.
TEST_F(UnsavedWorkTest, NoToTheSaveQuestionKeepsTheEditMarkedUntilItCouldBeLost) {
  for (const auto& [name, close] : kListClosings) {
    SCOPED_TRACE(name);
    ScriptedDialogsScope answers;
    LoadSavedList();
    wl.SetCell(2, 2, "moos");
    answers->AnswerNo();
    wl.GoToActivitiesBtnClick();
    EXPECT_GT(WLModified, 0);
    EXPECT_EQ(ReadBytes(Documents() / "three.wlc").find("moos"), std::string::npos);
    test::Pages(form, "MainPageControl")->setCurrentWidget(test::Page(form, "WLGridPage"));
    wl.GoToActivitiesBtnClick();  // nothing new to ask about
    answers->AnswerYes();
    answers->ChooseSave(Q(Documents() / "three.wlc"));
    answers->AnswerYes();  // replace the file
    close(form);
    EXPECT_EQ(answers->Texts(Kind::Question).size(), 3);
    EXPECT_NE(ReadBytes(Documents() / "three.wlc").find("cow,moos"), std::string::npos);
  }
}

TEST_F(UnsavedWorkTest, SavingAGridWithEveryCellClearedKeepsTheFile) {
  LoadSavedList();
  const std::string before = ReadBytes(Documents() / "three.wlc");
  for (int row = 1; row <= 3; ++row) {
    wl.SetCell(row, 1, "");
    wl.SetCell(row, 2, "");
  }
  dialogs->ChooseSave(Q(Documents() / "three.wlc"));
  dialogs->ExpectError();  // no question about replacing a file it does not write
  wl.SaveWLBtnClick();
  EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"No words. Can not save Word List"});
  EXPECT_EQ(ReadBytes(Documents() / "three.wlc"), before);
  EXPECT_EQ(Word(1), "") << "the old list is not shown again";
  EXPECT_GT(WLModified, 0);
}

// An HTML table written in answer to the save question is a copy to look
// at: the list's edits are still in no list file, so Close keeps the list
// and asks again.
TEST_F(UnsavedWorkTest, AnHtmlCopyDoesNotCountAsSavingTheList) {
  LoadSavedList();
  wl.SetCell(2, 2, "moos");
  dialogs->AnswerYes();
  dialogs->ChooseSave(Q(Documents() / "three table.htm"));
  dialogs->ExpectNotice();  // the table is a copy
  test::MenuEntry(form, "Close1")->trigger();
  EXPECT_TRUE(fs::exists(Documents() / "three table.htm"));
  EXPECT_EQ(wl.Cell(2, 2), "moos");
  EXPECT_GT(WLModified, 0);
  dialogs->AnswerYes();
  dialogs->ChooseSave(Q(Documents() / "three.wlc"));
  dialogs->AnswerYes();  // replace the file
  test::MenuEntry(form, "Close1")->trigger();
  EXPECT_NE(ReadBytes(Documents() / "three.wlc").find("cow,moos"), std::string::npos);
  EXPECT_EQ(Word(1), "");
}

// Each command that asks to save commits the grid first, with its
// warnings; a save in answer to the question does not warn again.
TEST_F(UnsavedWorkTest, AWordOverTheLimitIsReportedOncePerCommand) {
  const std::string word(31, 'w');
  std::vector<FormCommand> commands(std::begin(kListClosings), std::end(kListClosings));
  commands.push_back({"Save", [](TMainForm& f) { test::MenuEntry(f, "Save1")->trigger(); }});
  commands.push_back(
      {"Go To Activities", [](TMainForm& f) { f.WordList->GoToActivitiesBtnClick(); }});
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    ScriptedDialogsScope answers;
    LoadSavedList();
    wl.SetCell(2, 1, QString::fromStdString(word));
    // Save commits once its file is chosen; the others before they ask.
    const bool save = std::string(name) == "Save";
    if (save) answers->ChooseSave(Q(Documents() / "long.wlc"));
    answers->ExpectError();  // the warning
    if (!save) {
      answers->AnswerYes();
      answers->ChooseSave(Q(Documents() / "long.wlc"));
    }
    command(form);
    EXPECT_EQ(answers->Texts(Kind::Error),
              QStringList{QString::fromStdString(word + "\nMaximum word length is 30 characters")});
    EXPECT_NE(ReadBytes(Documents() / "long.wlc").find(word + ",\"says moo\""), std::string::npos)
        << ReadBytes(Documents() / "long.wlc");
    fs::remove(Documents() / "long.wlc");
  }
}

// An HTML table written in answer to the save question saves no list: the
// teacher is told so, and the command that asked stops with the list kept.
TEST_F(UnsavedWorkTest, AnHtmlCopyInAnswerToTheQuestionSaysTheListIsNotSaved) {
  for (const auto& [name, command] : kListClosings) {
    SCOPED_TRACE(name);
    ScriptedDialogsScope answers;
    LoadSavedList();
    form.show();
    wl.SetCell(2, 2, "moos");
    answers->AnswerYes();
    answers->ChooseSave(Q(Documents() / "three table.htm"));
    answers->ExpectNotice();
    command(form);
    EXPECT_EQ(answers->Texts(Kind::Notice),
              QStringList{"The HTML table is a copy to look at: the Word List is not saved.\n"
                          "To keep the changes, save the list as a Word List File (*.wlc)."});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(wl.Cell(2, 2), "moos");
    EXPECT_GT(WLModified, 0);
    EXPECT_EQ(ReadBytes(Documents() / "three.wlc").find("moos"), std::string::npos);
    fs::remove(Documents() / "three table.htm");
  }
}

TEST_F(UnsavedWorkTest, AnEmptyListFileShowsAnEmptyGrid) {
  LoadSavedList();
  WriteBytes(Documents() / "empty.wlc", "");
  dialogs->ChooseOpen(Q(Documents() / "empty.wlc"));
  wl.OpenWLBtnClick();
  EXPECT_EQ(WLWordCount, 0);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(Word(row), "") << row;
  EXPECT_EQ(wl.EdtWLTopic->text(), "");
  EXPECT_EQ(test::Pane(form, "StatusWL")->text(), "Word List not opened yet.");
}

}  // namespace
}  // namespace lexivane::test
