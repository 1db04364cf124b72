/*
 * Drives the start and end of TMainForm's life. FormActivate does the first-activation work, and
 * close or Exit1Click does the shutdown. The tests check the page shown, the tips dialog, where
 * the window is placed, which list is opened and what is written to the settings file. Settings
 * files and word lists are written into the temporary home before the form is constructed.
 * CommandLineList is set before FormActivate, since the named list is opened there. Dialogs are
 * scripted in advance and their texts read back, and placement checks rely on the offscreen
 * platform's single 800 by 600 screen.
 */
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "platform/ini_file.h"
#include "tests/mainwindow/window/startup_fixture.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_home.h"
#include "tips/tips.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;
using Kind = test::ScriptedDialogs::Kind;

using test::CopyFixture;
using test::ListsFolder;
using test::SettingsFile;
using test::WriteSettings;

// The default documents folder under the temporary home, with no trailing separator; comparisons
// with DocumentsDir append "/" to it.
fs::path DocumentsQuenfar() { return test::TempHome() / "Documents/Quenfar"; }


// Matches a whole INI line by requiring \r\n on both sides, so "ShowTips=0" cannot match
// "ShowTips=01". A line at the very start of the file can never match.
bool HasLine(const std::string& text, const std::string& line) {
  return text.find("\r\n" + line + "\r\n") != std::string::npos;
}

// With no settings file the form opens at the design size on the word list page, shows the tips
// once with show-at-start set, and uses the product title.
TEST(StartupTest, FirstStartShowsTheWordListPageAndTheTipsAt795By580) {
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.FormActivate();
  EXPECT_EQ(form.geometry().size(), QSize(795, 580));
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(), test::Page(form, "WLGridPage"));
  EXPECT_EQ(dialogs->tipsShown, 1);
  EXPECT_TRUE(form.Tips1->Options.testFlag(ofShowAtStart));
  EXPECT_EQ(form.windowTitle().toStdString(), ProductTitle);

  form.FormActivate();  // a later activation changes nothing
  EXPECT_EQ(dialogs->tipsShown, 1);
}

TEST(StartupTest, NoTipsWhenTheSettingIsOff) {
  WriteSettings("ShowTips=0\r\n");
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.FormActivate();
  EXPECT_EQ(dialogs->tipsShown, 0);
  EXPECT_FALSE(form.Tips1->Options.testFlag(ofShowAtStart));
}

// Builds settings that turn tips off and ask for the window at `area`. For example, QRect(100, 50,
// 600, 400) gives MFTop=50, MFLeft=100, MFHeight=400 and MFWidth=600.
std::string RememberedGeometrySettings(const QRect& area) {
  return "ShowTips=0\r\nFormLocation=1\r\nMFTop=" + std::to_string(area.top()) +
         "\r\nMFLeft=" + std::to_string(area.left()) + "\r\nMFHeight=" +
         std::to_string(area.height()) + "\r\nMFWidth=" + std::to_string(area.width()) + "\r\n";
}

// Renders a rectangle as "left,top widthxheight", so a failed comparison prints readably. For
// example, QRect(120, 60, 600, 400) becomes "120,60 600x400".
std::string Text(const QRect& area) {
  return std::to_string(area.left()) + "," + std::to_string(area.top()) + " " +
         std::to_string(area.width()) + "x" + std::to_string(area.height());
}

// Reads the four stored values back, with -1 for any that are missing, into the same text form as
// Text.
std::string SavedGeometry() {
  const IniFile ini(SettingsFile().string());
  const auto read = [&](const char* key) { return ini.ReadInteger("Preferences", key, -1); };
  return Text(QRect(read("MFLeft"), read("MFTop"), read("MFWidth"), read("MFHeight")));
}

// The offscreen platform's one screen is 800 by 600.
TEST(StartupTest, RememberedLocationPlacesTheWindowAndClosingKeepsWhereItWasMoved) {
  // At 100,50 a 600 by 400 window fits inside the 800 by 600 screen, so it is used as stored.
  WriteSettings(RememberedGeometrySettings(QRect(100, 50, 600, 400)));
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.FormActivate();
  EXPECT_EQ(form.geometry(), QRect(100, 50, 600, 400));

  // With FormLocation=1, closing stores the moved position rather than the one read at start.
  form.move(120, 60);
  form.close();
  EXPECT_EQ(SavedGeometry(), Text(QRect(120, 60, 600, 400)));
}

// As under a window manager: the window is placed before its frame is
// known, and the frame is there when the window closes.
TEST(StartupTest, ThreeStartsAndClosesKeepTheRememberedGeometry) {
  const QRect remembered(50, 40, 700, 500);
  WriteSettings(RememberedGeometrySettings(remembered));
  for (int run = 1; run <= 3; ++run) {
    test::ScriptedDialogsScope dialogs;
    TMainForm form;
    form.FormActivate();
    form.show();
    // This is fatal because without a frame, frameGeometry equals geometry and the test could not
    // tell the inner area from the framed one.
    ASSERT_NE(form.frameGeometry(), form.geometry()) << "the platform draws no frame";
    form.close();
    // Each run reads what the previous close wrote, so the stored 50,40 700x500 must come back
    // unchanged, with the frame never added to it.
    EXPECT_EQ(SavedGeometry(), Text(remembered)) << "run " << run;
  }
}

struct PlacementCase {
  const char* what;
  const char* settings;
};

class StartupPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// Without a kept geometry, or with one that fits no screen, the window
// opens at the one design size, centred, its frame wholly on the screen
// (the test screen is 800 by 600).
TEST_P(StartupPlacementTest, WindowWithoutAFittingGeometryOpensCentredAtTheDesignSize) {
  // ShowTips=0 keeps the tips dialog away, so only placement is under test.
  WriteSettings(std::string("ShowTips=0\r\n") + GetParam().settings);
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.show();
  form.FormActivate();
  const QRect available = form.screen()->availableGeometry();
  EXPECT_EQ(form.geometry().size(), QSize(795, 580)) << GetParam().what;
  // The framed window must lie inside the screen's available area, not just the inner area.
  EXPECT_TRUE(available.contains(form.frameGeometry()))
      << GetParam().what << ": the framed window is at " << Text(form.frameGeometry());
  // The frame's centre may be at most 2 pixels from the screen's centre, counting x and y
  // together.
  const QPoint offCentre = form.frameGeometry().center() - available.center();
  EXPECT_LE(offCentre.manhattanLength(), 2) << GetParam().what;
}

// Each case either turns the kept location off or stores a geometry that cannot sit on the 800 by
// 600 screen. The cases are a left edge near the int limit, a 100000-pixel square, a negative
// position, a negative size, and a window placed wholly off the screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupPlacementTest,
    ::testing::Values(
        PlacementCase{"location not kept", "FormLocation=0\r\n"},
        PlacementCase{"left near the int limit", "FormLocation=1\r\n"
                      "MFTop=50\r\nMFLeft=2147483000\r\nMFHeight=400\r\nMFWidth=600\r\n"},
        PlacementCase{"beyond any screen", "FormLocation=1\r\n"
                      "MFTop=50\r\nMFLeft=100\r\nMFHeight=100000\r\nMFWidth=100000\r\n"},
        PlacementCase{"negative position", "FormLocation=1\r\n"
                      "MFTop=-10\r\nMFLeft=-10\r\nMFHeight=400\r\nMFWidth=600\r\n"},
        PlacementCase{"negative size", "FormLocation=1\r\n"
                      "MFTop=50\r\nMFLeft=100\r\nMFHeight=-400\r\nMFWidth=-600\r\n"},
        PlacementCase{"off every screen", "FormLocation=1\r\n"
                      "MFTop=-5000\r\nMFLeft=-5000\r\nMFHeight=500\r\nMFWidth=640\r\n"}));

// With FormLocation=0 and AutoSave=0 under [Printer], closing must leave the file byte for byte as
// it was after activation, even after the tips box is cleared.
TEST(StartupTest, ClosingWritesNothingWithoutLocationOrSaveOnExit) {
  WriteSettings("ShowTips=1\r\nFormLocation=0\r\n");
  // Appends a [Printer] section after the [Preferences] and [General] sections that WriteSettings
  // wrote.
  std::ofstream(SettingsFile(), std::ios::app) << "[Printer]\r\nAutoSave=0\r\n";
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.FormActivate();
  // The snapshot is taken after activation, so the comparison covers only what close writes.
  const std::string atStart = test::ReadBytes(SettingsFile());
  form.Tips1ShowAgainCheckBoxClick(false);
  form.close();
  EXPECT_EQ(test::ReadBytes(SettingsFile()), atStart);
}

// Clearing the show-again box sets ShowTips to 0 and drops ofShowAtStart. With save-on-exit left
// at its default, the close then writes ShowTips=0.
TEST(StartupTest, SaveOnExitKeepsTheClearedTipsBox) {
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.FormActivate();
  form.Tips1ShowAgainCheckBoxClick(false);
  EXPECT_EQ(ShowTips, 0);
  EXPECT_FALSE(form.Tips1->Options.testFlag(ofShowAtStart));
  form.close();  // "Save Settings on Exit" is on by default
  EXPECT_TRUE(HasLine(test::ReadBytes(SettingsFile()), "ShowTips=0"));
}

struct CommandLineCase {
  const char* fixture;  // copied into the lists folder under `file`
  const char* file;
  const char* ext;
  // Whether the list is expected to load, measured as a non-zero word count.
  bool opens;
};

class StartupCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

// Whatever the file name's case, and whether or not the file exists, WLDrive becomes its folder
// with a trailing "/" and WLName1 its stem. WordListExt becomes the lowercase extension, no dialog
// appears, and AutoOpenDone is 1.
TEST_P(StartupCommandLineTest, TheListNamedOnTheCommandLine) {
  const CommandLineCase& c = GetParam();
  WriteSettings("ShowTips=0\r\n");
  const fs::path path = ListsFolder() / c.file;
  // An empty fixture name leaves the file missing, for the case that must not open.
  if (c.fixture[0] != '\0') CopyFixture(c.fixture, path);
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.CommandLineList = path.string();
  form.FormActivate();
  EXPECT_EQ(WLDrive, ListsFolder().string() + "/");
  EXPECT_EQ(WLName1, fs::path(c.file).stem().string());
  EXPECT_EQ(WordListExt, c.ext);
  EXPECT_EQ(WLWordCount > 0, c.opens);
  EXPECT_TRUE(dialogs->Log().empty());
  EXPECT_EQ(AutoOpenDone, 1);
}

// "farm.WLC" shows that the extension is lowered to ".wlc", "old.wl" shows that a .wl list opens,
// and "missing.wlc" is never created.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupCommandLineTest,
    ::testing::Values(CommandLineCase{"farm.wlc", "farm.WLC", ".wlc", true},
                      CommandLineCase{"animals.WL", "old.wl", ".wl", true},
                      CommandLineCase{"", "missing.wlc", ".wlc", false}));

// The folder the program is started from, for the life of the scope.
class WorkingFolder {
 public:
  // The current folder is stored before it is changed, so the destructor can return to it even
  // when a test fails in between.
  explicit WorkingFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~WorkingFolder() { fs::current_path(previous_); }
  // Copying is deleted, since two copies would each restore the folder on destruction.
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  fs::path previous_;
};

// "cd lists; lexivane farm.wlc": the list is kept by its whole path, so Save
// suggests and writes the file that was opened, not one in the documents folder.
TEST(StartupTest, AListNamedFromTheWorkingFolderIsSavedWhereItIs) {
  // Four ways to name the same file relative to the working folder: a plain name, a name with ./,
  // a ../ path from a subfolder, and a path from the home folder with a folder prefix.
  const struct {
    const char* from;  // under the home folder
    const char* named;
  } cases[] = {{"lists", "farm.wlc"},
               {"lists", "./farm.wlc"},
               {"lists/sub", "../farm.wlc"},
               {"", "lists/farm.wlc"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    WriteSettings("ShowTips=0\r\n");
    const fs::path list = CopyFixture("farm.wlc", ListsFolder() / "farm.wlc");
    fs::create_directories(ListsFolder() / "sub");
    // It is declared before the form, so the form is destroyed first and the folder is restored
    // before the next pass.
    const WorkingFolder startedIn(test::TempHome() / c.from);
    test::ScriptedDialogsScope dialogs;
    TMainForm form;
    form.CommandLineList = c.named;
    form.FormActivate();
    ASSERT_EQ(WLWordCount, 8);
    EXPECT_EQ(WLDrive, ListsFolder().string() + "/");
    // Changes row 1's second column, so the saved file has new text to look for.
    form.WordList->SetCell(1, 2, "It pulls a cart");
    dialogs->AcceptSuggestedSave();
    dialogs->AnswerYes();  // "farm.wlc already exists. Do you want to replace it?"
    test::MenuEntry(form, "Save1")->trigger();
    EXPECT_NE(test::ReadBytes(list).find("It pulls a cart"), std::string::npos);
    // No copy of the list may be written into the documents folder.
    EXPECT_FALSE(fs::exists(DocumentsQuenfar() / "farm.wlc"));
  }
}

// A documents folder that is not absolute would be made wherever the
// program was started; the home folder's Documents stands in for it.
TEST(StartupTest, ADocumentsFolderThatIsNotAbsoluteIsNotUsed) {
  const fs::path startedIn = test::TempHome() / "started-here";
  fs::create_directories(startedIn);
  // Neither line gives an absolute folder: the first has an unclosed quote, and the second is a
  // bare relative name.
  for (const char* line : {"XDG_DOCUMENTS_DIR=\"$HOME/Doc\n", "XDG_DOCUMENTS_DIR=Doc\n"}) {
    SCOPED_TRACE(line);
    fs::remove_all(test::TempHome() / "Documents");  // each start makes it anew
    std::ofstream(test::TempHome() / ".config/user-dirs.dirs") << line;
    const WorkingFolder here(startedIn);
    test::ScriptedDialogsScope dialogs;
    TMainForm form;
    EXPECT_EQ(DocumentsDir, DocumentsQuenfar().string() + "/");
    EXPECT_TRUE(fs::is_directory(DocumentsQuenfar()));
    // Nothing may be created in the working folder, where a relative Doc would otherwise end up.
    EXPECT_TRUE(fs::is_empty(startedIn));
  }
}

// Opens the folders for reading to everyone and leaves the file write-only for its owner. It then
// expects one read-error notice naming the path, one error box, and empty lists with the name
// still set.
TEST(StartupTest, AListTheUserMayNotReadGivesTheReadErrorAndEmptyLists) {
  WriteSettings("ShowTips=0\r\n");
  const fs::path path = CopyFixture("farm.wlc", ListsFolder() / "farm.wlc");
  for (const fs::path& folder : {test::TempHome(), ListsFolder()})
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
  // With owner_write as the only permission, no one but root can read the file, so opening it
  // fails.
  fs::permissions(path, fs::perms::owner_write);
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.CommandLineList = path.string();
  auto attempt = [&] {
    dialogs->ExpectNotice();
    dialogs->ExpectError();
    form.FormActivate();
    const QStringList notices = dialogs->Texts(Kind::Notice);
    return notices.size() == 1 &&
           notices[0] == QString::fromStdString("Word List Read Error\n" + path.string()) &&
           dialogs->Texts(Kind::Error).size() == 1 && WLWordCount == 0 && WLWordList.empty() &&
           WLName1 == "farm";
  };
  // The check only counts without root rights, because root reads the file regardless of its
  // permissions.
  test::ExpectWithoutRootRights(attempt);
}

TEST(StartupTest, ARememberedNameAloneOpensFromTheDocumentsFolderOnThePuzzlePage) {
  // With AutoLoadWL=1 and empty WLDrive and WordListExt, start-up looks in the documents folder
  // and settles on .wlc.
  WriteSettings("ShowTips=0\r\n", "AutoLoadWL=1\r\nWLName1=farm\r\nWLDrive=\r\nWordListExt=\r\n");
  CopyFixture("farm.wlc", DocumentsQuenfar() / "farm.wlc");
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.FormActivate();
  EXPECT_EQ(WLDrive, DocumentsQuenfar().string() + "/");
  EXPECT_EQ(WordListExt, ".wlc");
  EXPECT_EQ(WLWordCount, 8);
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(), test::Page(form, "PrintActPg"));
}

// The puzzle page that comes first shows the last activity's saved options,
// so a change there starts from them.
TEST(StartupTest, ThePuzzlePageAtStartShowsTheSavedOptions) {
  // The [Activity] values must reach the option widgets, so that the puzzle page at start shows 25
  // columns and font size 16.
  WriteSettings("ShowTips=0\r\n",
                "FLastAct=17\r\nAutoLoadWL=1\r\nWLName1=farm\r\nWLDrive=\r\nWordListExt=\r\n"
                "[Activity]\r\nCWPTotalCols=25\r\nCWPFontSize=16\r\n");
  CopyFixture("farm.wlc", DocumentsQuenfar() / "farm.wlc");
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.FormActivate();
  ASSERT_EQ(test::Pages(form, "MainPageControl")->currentWidget(), test::Page(form, "PrintActPg"));
  EXPECT_EQ(form.Puz->ProgTypeLbl->text(), "Choose Activity");
  EXPECT_EQ(form.Puzzle->Options().PuzTotalColumns->value(), 25);
  EXPECT_EQ(form.Puzzle->Options().PuzGridFontSize->value(), 16);
  // Changing the widget updates its global at once: CWPFontSize follows to 17 while CWPTotalCols
  // stays at 25.
  form.Puzzle->Options().PuzGridFontSize->setValue(17);
  EXPECT_EQ(CWPTotalCols, 25);
  EXPECT_EQ(CWPFontSize, 17);
}

// Starts `form` with farm.wlc named on the command line.
void StartWithFarmList(TMainForm& form) {
  const fs::path path = CopyFixture("farm.wlc", ListsFolder() / "farm.wlc");
  form.CommandLineList = path.string();
  form.FormActivate();
}

// Answering No to the single save question drops the edits and lets the window close.
TEST(StartupTest, ExitWithUnsavedChangesAsksOnceAndNoEndsTheProgram) {
  WriteSettings("ShowTips=0\r\n");
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  StartWithFarmList(form);
  form.show();
  ASSERT_EQ(WLWordCount, 8);
  // Marks the list as having unsaved edits, so that Exit asks first.
  WLModified = 1;
  dialogs->AnswerNo();
  form.Exit1Click();
  EXPECT_EQ(dialogs->Texts(Kind::Question),
            QStringList{"Save Word List changes before proceeding?"});
  EXPECT_FALSE(form.isVisible());
}

// Cancel in the save dialog of the save question cancels the closing too:
// the window stays with the edits, and nothing asks a second time.
TEST(StartupTest, CancelInTheSaveDialogKeepsTheWindowOpen) {
  // The menu command and a plain close must both go through the same question.
  const std::pair<const char*, std::function<void(TMainForm&)>> ways[] = {
      {"File > Exit", [](TMainForm& form) { form.Exit1Click(); }},
      {"close box", [](TMainForm& form) { form.close(); }},
  };
  for (const auto& [name, closeIt] : ways) {
    SCOPED_TRACE(name);
    WriteSettings("ShowTips=0\r\n");
    test::ScriptedDialogsScope dialogs;
    TMainForm form;
    StartWithFarmList(form);
    form.show();
    WLModified = 1;
    dialogs->AnswerYes();
    // An empty file name answers the save dialog as cancelled.
    dialogs->ChooseSave(QString());
    closeIt(form);
    EXPECT_TRUE(form.isVisible());
    EXPECT_GT(WLModified, 0);
    EXPECT_EQ(dialogs->Texts(Kind::Question),
              QStringList{"Save Word List changes before proceeding?"});
    // Every scripted answer was used, so nothing queued was left unasked.
    EXPECT_TRUE(dialogs->AllAnswered());
  }
}

}  // namespace
}  // namespace lexivane
