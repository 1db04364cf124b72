// Folders and files named as teachers name them: every path stays in the
// file system's UTF-8 bytes through the window's commands, and each file
// lands under exactly the name chosen.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "platform/ini_file.h"
#include "tests/mainwindow/output/output_fixture.h"
#include "tests/mainwindow/output/pdf_printer.h"
#include "tests/mainwindow/window/startup_fixture.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;
using Kind = test::ScriptedDialogs::Kind;

// The names of the table, as UTF-8 bytes.
const std::string kNames[] = {"Übungen", "josé", "łukasz", "Документы", "日本",
                              "Tom's lists"};

// Turns the path's native bytes into a QString read as UTF-8, the encoding the names are written
// in.
QString Q(const fs::path& path) { return QString::fromUtf8(path.string()); }

// The names in `folder` as the system lists them.
std::vector<std::string> Listing(const fs::path& folder) {
  // Sorted bytewise, so a space sorts before a dot: "josé 2.wlc" comes before "josé.wlc", as the
  // listing checks expect.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A home folder named `name`, its settings and documents folders inside it,
// the documents folder named `name` too, as a desktop in that language has it.
fs::path UseHomeNamed(const std::string& name) {
  const fs::path home = test::TempHome() / name;
  fs::create_directories(home / ".config");
  // Points the documents folder at $HOME/<name> through user-dirs.dirs, then sets HOME and
  // XDG_CONFIG_HOME to the new folder and unsets XDG_DOCUMENTS_DIR so only the file names it; for
  // 日本 the documents folder is <temp>/日本/日本.
  std::ofstream(home / ".config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/" << name << "\"\n";
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  ::unsetenv("XDG_DOCUMENTS_DIR");
  return home;
}

// A death test's child runs the test again over the same files, which the
// copy overwrites.
fs::path CopyFarmList(const fs::path& to) { return test::CopyFixture("farm.wlc", to); }

class UnicodePathsTest : public ::testing::TestWithParam<std::string> {
 protected:
  // The parameter is one of the kNames entries, used for folders and files alike.
  const std::string& Name() const { return GetParam(); }
};

TEST_P(UnicodePathsTest, EveryFileOfASessionLandsUnderTheNameChosen) {
  const fs::path home = UseHomeNamed(Name());
  const fs::path lists = test::TempHome() / "lists" / Name();
  const fs::path out = test::TempHome() / "out" / Name();
  fs::create_directories(out);
  CopyFarmList(lists / (Name() + ".wlc"));

  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.FormActivate();
  // Both folders carry a trailing slash; after start-up the settings folder holds only
  // QUENFAR.INI, and Quenfar is created inside the localized documents folder.
  EXPECT_EQ(SettingsDir, (home / ".config/Quenfar/").string());
  EXPECT_EQ(Listing(home / ".config/Quenfar"), std::vector<std::string>{"QUENFAR.INI"});
  EXPECT_EQ(DocumentsDir, (home / Name() / "Quenfar/").string());
  EXPECT_TRUE(fs::is_directory(home / Name() / "Quenfar"));

  dialogs->ChooseOpen(Q(lists / (Name() + ".wlc")));
  test::MenuEntry(form, "Open1")->trigger();
  ASSERT_EQ(WLWordCount, 8);
  // The list name is the file stem and WLDrive its folder with a trailing slash, both in the
  // original bytes.
  EXPECT_EQ(WLName1, Name());
  EXPECT_EQ(WLDrive, lists.string() + "/");
  EXPECT_EQ(test::Pane(form, "StatusWL")->text(), QString::fromUtf8(Name() + ".wlc"));

  form.WordList->SetCell(1, 2, "It pulls a cart");
  dialogs->ChooseSave(Q(lists / (Name() + ".wlc")));
  dialogs->AnswerYes();
  test::MenuEntry(form, "Save1")->trigger();
  // The overwrite question must quote the file name exactly as chosen.
  EXPECT_EQ(dialogs->Texts(Kind::Question),
            QStringList{QString::fromUtf8(Name() + ".wlc") +
                        " already exists.\nDo you want to replace it?"});
  // Save As to a new name asks no question; both files then hold identical bytes with the edited
  // clue.
  dialogs->ChooseSave(Q(lists / (Name() + " 2.wlc")));
  test::MenuEntry(form, "SaveAs1")->trigger();
  EXPECT_EQ(Listing(lists), (std::vector<std::string>{Name() + " 2.wlc", Name() + ".wlc"}));
  EXPECT_EQ(test::ReadBytes(lists / (Name() + " 2.wlc")), test::ReadBytes(lists / (Name() + ".wlc")));
  EXPECT_NE(test::ReadBytes(lists / (Name() + ".wlc")).find("\"It pulls a cart\""), std::string::npos);

  test::MenuEntry(form, "CrosswordPuzzle1")->trigger();
  // The title follows the last saved list, "<name> 2".
  EXPECT_EQ(form.windowTitle(),
            QString::fromUtf8("LEXIVANE - Crossword Puzzle - " + Name() + " 2"));
  // Each kind is chosen as "<name>.<kind>"; the files land as "<name>-CP" with "-S" for the
  // pictures and the text and no suffix for the PDF, and no "-T" copy appears here.
  for (const char* kind : {".pdf", ".txt", ".bmp", ".jpg"}) {
    dialogs->ChooseSave(Q(out / (Name() + kind)));
    form.Puz->ProgSaveActBtn->click();
  }
  const std::string base = Name() + "-CP";
  EXPECT_EQ(Listing(out), (std::vector<std::string>{base + "-S.bmp", base + "-S.jpg",
                                                    base + "-S.txt", base + ".pdf"}));
  EXPECT_GT(test::PdfPageCount(Q(out / (base + ".pdf"))), 0);
  EXPECT_FALSE(QImage(Q(out / (base + "-S.bmp"))).isNull());
  EXPECT_FALSE(QImage(Q(out / (base + "-S.jpg"))).isNull());
  EXPECT_NE(test::ReadBytes(out / (base + "-S.txt")).find("It pulls a cart"), std::string::npos);
  EXPECT_TRUE(dialogs->Texts(Kind::Error).isEmpty());

  // Settings saved on demand keep WLDrive and the last list name "<name> 2", read back from the
  // General section.
  form.SaveAllSettings1Click();
  const IniFile settings((home / ".config/Quenfar/QUENFAR.INI").string());
  EXPECT_EQ(settings.ReadString("General", "WLDrive", ""), lists.string() + "/");
  EXPECT_EQ(settings.ReadString("General", "WLName1", ""), Name() + " 2");
}

// A first start opens the list from the command line with no dialog at all, switches tips off and
// saves settings; the second start must rebuild everything from those settings alone.
TEST_P(UnicodePathsTest, TheNextStartFindsItsSettingsAndReopensTheList) {
  const fs::path home = UseHomeNamed(Name());
  // The list sits inside the home folder itself, at <name>/<name>.wlc.
  const fs::path list = CopyFarmList(test::TempHome() / Name() / (Name() + ".wlc"));
  {
    test::ScriptedDialogsScope dialogs;
    TMainForm form;
    form.CommandLineList = list.string();
    form.FormActivate();
    EXPECT_EQ(WLWordCount, 8);
    EXPECT_EQ(WLName1, Name());
    EXPECT_TRUE(dialogs->Log().empty());
    ShowTips = 0;
    form.SaveAllSettings1Click();
  }
  // Clears the globals the first form filled, so the second form's word count, name and drive can
  // only come from the saved settings.
  ClearWordLists();
  WLName1.clear();
  WLDrive.clear();
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.FormActivate();
  EXPECT_EQ(dialogs->tipsShown, 0) << "the settings written at the first start were read";
  EXPECT_EQ(WLWordCount, 8);
  EXPECT_EQ(WLDrive, list.parent_path().string() + "/");
  EXPECT_EQ(WLName1, Name());
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(), test::Page(form, "PrintActPg"));
}

// Test names allow only letters, digits and underscores, so the cases are named by index, Name0 to
// Name5, not by the UTF-8 names.
INSTANTIATE_TEST_SUITE_P(Names, UnicodePathsTest, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return "Name" + std::to_string(info.index); });

TEST(UnicodePathCommandsTest, ImportMergeSudokuAndAddedWordsReadAndWriteTheNamesChosen) {
  // One folder two non-ASCII levels deep receives the import, merge, sudoku and added-word files,
  // each named in a different script.
  const fs::path folder = test::TempHome() / "日本" / "Übungen";
  fs::create_directories(folder);
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.FormActivate();

  // Importing a CSV names the list after its stem, josé, shown in the status pane without an
  // extension.
  dialogs->ChooseOpen(Q(test::CopyFixture("import.csv", folder / "josé.csv")));
  test::MenuEntry(form, "Import1")->trigger();
  EXPECT_EQ(WLName1, "josé");
  EXPECT_EQ(test::Pane(form, "StatusWL")->text(), QString::fromUtf8("josé"));
  ASSERT_GT(WLWordCount, 0);

  dialogs->ChooseOpen(Q(test::CopyFixture("more.wlc", folder / "łukasz.wlc")));
  // Merging adds the other file's words, such as otter, but the list keeps its own name.
  form.WordList->MergeWLBtnClick();
  EXPECT_NE(std::find(WLWordList.begin(), WLWordList.end(), "otter"), WLWordList.end());
  EXPECT_EQ(WLName1, "josé") << "the list keeps its own name";

  test::MenuEntry(form, "SudokuPuzzle1")->trigger();
  // The sudoku is saved under a Cyrillic name and reopened from it, after which the title shows
  // the sudoku.
  dialogs->ChooseSave(Q(folder / "Документы.sud"));
  test::MenuEntry(form, "Save1")->trigger();
  EXPECT_TRUE(fs::is_regular_file(folder / "Документы.sud"));
  dialogs->ChooseOpen(Q(folder / "Документы.sud"));
  test::MenuEntry(form, "Open1")->trigger();
  EXPECT_EQ(form.windowTitle(), "LEXIVANE - Sudoku");

  dialogs->ChooseOpen(Q(test::CopyFixture("farm.wlc", folder / "farm.wlc")));
  dialogs->AnswerNo();  // the merged list is not kept
  test::MenuEntry(form, "Open1")->trigger();
  test::MenuEntry(form, "CrosswordPuzzle1")->trigger();
  // Adding a list without clues gives one notice naming the file with its apostrophe, space and
  // CJK characters intact, and no error.
  dialogs->ChooseOpen(Q(test::CopyFixture("noclue.wlc", folder / "Tom's 日本.wlc")));
  dialogs->ExpectNotice();
  form.Puzzle->AddWLtoCWPBtnClick();
  EXPECT_EQ(dialogs->Texts(Kind::Notice),
            QStringList{QString::fromUtf8("Tom's 日本.wlc is missing clues.")});
  EXPECT_TRUE(dialogs->Texts(Kind::Error).isEmpty());
}

// The window at start with `list` named on the command line, its crossword built.
void BuildCrosswordFrom(TMainForm& form, const fs::path& list) {
  // The command-line list is set before FormActivate so start-up opens it; the crossword is then
  // built from it.
  form.CommandLineList = list.string();
  form.FormActivate();
  test::MenuEntry(form, "CrosswordPuzzle1")->trigger();
}

// Messages name a file as the file manager shows it.
TEST(UnicodePathMessagesTest, AnExportToAFolderThatVanishedNamesItAndTheProgramGoesOn) {
  const fs::path list = CopyFarmList(test::TempHome() / "Übungen" / "farm.wlc");
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  BuildCrosswordFrom(form, list);
  // The 日本/Документы folder is not created before the first export, so that write fails.
  const fs::path gone = test::TempHome() / "日本" / "Документы";
  dialogs->ChooseSave(Q(gone / "Café.txt"));
  dialogs->ExpectError();
  form.Puz->ProgSaveActBtn->click();
  // The error names the file actually tried, "Café-CP-S.txt" derived from the chosen "Café.txt".
  EXPECT_EQ(dialogs->Texts(Kind::Error),
            QStringList{"Unable to write to " + Q(gone / "Café-CP-S.txt")});
  // Once the folder exists the same choice succeeds, and only that file is there, so the failed
  // attempt left nothing behind.
  fs::create_directories(gone);
  dialogs->ChooseSave(Q(gone / "Café.txt"));
  form.Puz->ProgSaveActBtn->click();
  EXPECT_EQ(Listing(gone), std::vector<std::string>{"Café-CP-S.txt"});
}

TEST(UnicodePathMessagesTest, PrintingToAPdfFileInAFolderThatVanishedNamesIt) {
  const fs::path list = CopyFarmList(test::TempHome() / "lists" / "farm.wlc");
  test::UsePdfPrinter(QPageSize::Letter);
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  BuildCrosswordFrom(form, list);
  // The 日本 folder is not created in this test; the error names the PDF exactly as chosen, with no
  // -CP suffix.
  const fs::path pdf = test::TempHome() / "日本" / "Übungen.pdf";
  dialogs->AnswerPrinterSetup(true);
  dialogs->ChooseSave(Q(pdf));
  dialogs->ExpectError();
  form.Puz->ProgPrnSingleBtn->click();
  EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"Unable to write to " + Q(pdf)});
}

TEST(UnicodePathMessagesTest, AStartUpListThatCannotBeReadIsNamedInTheReadError) {
  const fs::path folder = test::TempHome() / "日本";
  const fs::path list = CopyFarmList(folder / "łukasz.wlc");
  // The home and the folder get rwx for the owner and r-x for others, while the list keeps only
  // owner write (0200), so it cannot be read.
  for (const fs::path& f : {test::TempHome(), folder})
    fs::permissions(f, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(list, fs::perms::owner_write);
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.CommandLineList = list.string();
  // The check passes on one notice reading "Word List Read Error" followed by the path, one error
  // containing the path, and WLName1 still set to the stem łukasz.
  test::ExpectWithoutRootRights([&] {
    dialogs->ExpectNotice();
    dialogs->ExpectError();
    form.FormActivate();
    return dialogs->Texts(Kind::Notice) == QStringList{"Word List Read Error\n" + Q(list)} &&
           dialogs->Texts(Kind::Error).size() == 1 &&
           dialogs->Texts(Kind::Error)[0].contains(Q(list)) && WLName1 == "łukasz";
  });
}

}  // namespace
}  // namespace lexivane
