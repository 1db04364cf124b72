/*
 * Builds a fresh TMainForm in each test and checks its menu bar, its stacked pages, its status bar
 * panes and its design size. It also checks the settings written at creation and the shared
 * globals cleared on destruction. Helpers from window_parts find menus, entries, pages and panes
 * by object name, so every expected name below must match the form's object names exactly.
 * Settings are seeded by writing the INI file into the temporary home before the form is
 * constructed. ScriptedDialogs scopes queue the dialogs a test expects and record their texts. The
 * CommandRunner tests check that each exception thrown inside a command becomes one error box and
 * leaves the window usable.
 */
#include "mainwindow/window/main_form.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QFontComboBox>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "data/globals.h"
#include "data/settings.h"
#include "data/wordlist_wlc.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/hint_handler.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "pages/print_object.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;
using Kind = test::ScriptedDialogs::Kind;

// The settings file under the temporary home; tests that seed settings must write it before a
// TMainForm is constructed.
fs::path SettingsFile() { return test::TempHome() / ".config/Quenfar/QUENFAR.INI"; }

// Creates missing parent folders first, then writes the text in binary mode, so the \r\n line ends
// of settings and word-list files reach the file exactly as given.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// One expected menu entry: its object name, and its caption with the & access markers; an empty
// name marks a separator whose caption is never compared.
struct ExpectedEntry {
  const char* name;  // empty for a separator
  const char* caption;
};

// One top-level menu: its object name, its title with access marker, and its entries in display
// order.
struct MainMenu {
  const char* name;
  const char* title;
  std::vector<ExpectedEntry> entries;
};

// Only the empty name of this marker is tested, so its "-" caption plays no part in any check.
const ExpectedEntry kSeparator{"", "-"};

// The expected menu bar in display order; captions are compared verbatim, so details such as the
// trailing space in "Cu&t " and the two & in "&Print Word &List" must match exactly.
const std::vector<MainMenu> kMainMenu = {
    {"File1",
     "&File",
     {{"NewWordList1", "&New Word List"},
      {"Open1", "&Open..."},
      {"Import1", "&Import"},
      kSeparator,
      {"Save1", "&Save..."},
      {"SaveAs1", "Sa&ve As"},
      {"Close1", "&Close"},
      kSeparator,
      {"PrintWordList1", "&Print Word &List"},
      {"PrinterSetUp1", "Printer SetUp"},
      kSeparator,
      {"Exit1", "E&xit"}}},
    {"Edit1",
     "&Edit",
     {{"EditWordList1", "Edit Word List"},
      {"Copy1", "&Copy"},
      {"Cut1", "Cu&t "},
      {"Paste1", "&Paste"}}},
    {"Puzzles1",
     "&Puzzles",
     {{"CrosswordPuzzle1", "Crossword &Puzzle"},
      {"KrissKrossClues1", "Kriss Kross / &Clues"},
      {"KrissKrossFirstLetter1", "Kriss Kross / &First Letter"},
      {"KrissKrossWords1", "Kriss Kross / &Words"},
      {"SudokuPuzzle1", "&Sudoku Puzzle"}}},
    {"Settings1",
     "&Settings",
     {{"Preferences1", "&Preferences"},
      {"Instructions1", "&Instruction Text"},
      {"SaveAllSettings1", "&Save All Settings"}}},
    {"Help1",
     "&Help",
     {{"Help2", "&Help"},
      {"ShowTips1", "Show Tips"},
      {"CheckCurrentVersion1", "Check Current Version"},
      {"About1", "About"}}},
};

// Walks the menu bar and kMainMenu side by side; the fatal size asserts keep the index loops from
// reading past the end of a shorter list.
TEST(MainFormTest, MainMenuHoldsEveryEntryWithItsCaptionInOrder) {
  TMainForm form;
  const QList<QAction*> menus = form.menuBar()->actions();
  ASSERT_EQ(menus.size(), static_cast<qsizetype>(kMainMenu.size()));
  for (std::size_t m = 0; m < kMainMenu.size(); ++m) {
    const MainMenu& expected = kMainMenu[m];
    QMenu* menu = test::Menu(form, expected.name);
    // The bar's m-th action must own the very QMenu found by name, which checks order and identity
    // at once.
    EXPECT_EQ(menus[m]->menu(), menu) << expected.title;
    EXPECT_EQ(menu->title(), expected.title);
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(expected.entries.size())) << expected.title;
    for (std::size_t e = 0; e < expected.entries.size(); ++e) {
      const ExpectedEntry& entry = expected.entries[e];
      // An empty name stands for a separator: only isSeparator() is checked, and the caption is
      // skipped.
      if (*entry.name == '\0') {
        EXPECT_TRUE(entries[e]->isSeparator()) << expected.title << " entry " << e;
        continue;
      }
      // An identity check: the action at this position must be the QAction with this object name,
      // not merely one with the same caption.
      EXPECT_EQ(entries[e], test::MenuEntry(form, entry.name)) << entry.name;
      EXPECT_EQ(entries[e]->text(), entry.caption) << entry.name;
    }
  }
}

// Checks the six pages of MainPageControl in order, the two pages of WLEditControl, and the
// version label and 64 by 64 icon on the About page. It also checks that a form never shown
// already has the 795 by 580 design size.
TEST(MainFormTest, PagesInOrderBehindCommandsAndTheWelcomePage) {
  TMainForm form;
  const std::vector<QWidget*> pages = {
      test::Page(form, "AboutPg"),       test::Page(form, "WLGridPage"),
      test::Page(form, "PreferencesPg"), test::Page(form, "InstructionsPg"),
      test::Page(form, "PrintActPg"),    test::Page(form, "TabSheet1")};
  // This is fatal, so widget(i) below is only asked for indexes that exist.
  ASSERT_EQ(test::Pages(form, "MainPageControl")->count(), static_cast<int>(pages.size()));
  for (std::size_t i = 0; i < pages.size(); ++i)
    EXPECT_EQ(test::Pages(form, "MainPageControl")->widget(static_cast<int>(i)), pages[i])
        << "page " << i;
  EXPECT_EQ(test::Pages(form, "WLEditControl")->widget(0), test::Page(form, "WLGridPg"));
  EXPECT_EQ(test::Pages(form, "WLEditControl")->widget(1), test::Page(form, "WLPrintPg"));
  EXPECT_EQ(test::Pane(form, "Version")->text(), "Version 9.00");
  // This is fatal, so the size check that follows reads a real pixmap.
  ASSERT_FALSE(test::Pane(form, "ProgramIcon")->pixmap().isNull());
  EXPECT_EQ(test::Pane(form, "ProgramIcon")->pixmap().size(), QSize(64, 64));
  EXPECT_EQ(form.size(), QSize(795, 580));
}

// Every page must fit the design size, or the window opens wider than it.
TEST(MainFormTest, ShownWindowKeepsItsDesignSize) {
  TMainForm form;
  form.show();
  // Runs the pending show and layout events, so that minimumSizeHint and size describe the
  // laid-out window.
  QApplication::processEvents();
  // Width and height are bounded separately, since a minimum hint beyond either one would widen or
  // heighten the window.
  EXPECT_LE(form.minimumSizeHint().width(), 795);
  EXPECT_LE(form.minimumSizeHint().height(), 580);
  EXPECT_EQ(form.size(), QSize(795, 580));
}

// At the design size the tool bars of the word list and the puzzle pages
// show every control, inside the window, none left out of reach.
TEST(MainFormTest, ToolBarControlsAllShowAtTheDesignSize) {
  TMainForm form;
  form.show();
  // The puzzle page's font name box, size label and size box are not tool buttons, so they are
  // added to the list by hand below.
  const PuzzlePageUi& puzzle = *form.Puz;
  const std::pair<QWidget*, QWidget*> pages[] = {
      {test::Page(form, "WLGridPage"), form.WordList->WLPnlToolBar},
      {test::Page(form, "PrintActPg"), puzzle.ProgPnlToolBar}};
  for (const auto& [page, bar] : pages) {
    // Each page must be current and laid out before its tool bar's children have their final
    // positions.
    test::Pages(form, "MainPageControl")->setCurrentWidget(page);
    QApplication::processEvents();
    QList<QWidget*> controls;
    for (QToolButton* button : bar->findChildren<QToolButton*>()) controls.append(button);
    if (bar == puzzle.ProgPnlToolBar) {
      for (QWidget* other : std::initializer_list<QWidget*>{
               puzzle.ProgFontName, puzzle.FontSizeLbl, puzzle.ProgFontSize})
        controls.append(other);
    }
    // Guards against a lookup that finds almost nothing, which would let the loop below pass with
    // nothing checked.
    ASSERT_GT(controls.size(), 5);
    for (QWidget* control : controls) {
      const std::string name = control->metaObject()->className();
      EXPECT_TRUE(control->isVisibleTo(&form)) << name;
      // The control's rectangle is mapped into form coordinates from its top-left corner and must
      // lie wholly inside form.rect(), so no control is clipped at an edge.
      EXPECT_TRUE(form.rect().contains(QRect(control->mapTo(&form, QPoint(0, 0)), control->size())))
          << name;
    }
  }
}

// About changes the page and the title but leaves CurActivity as it was. Preferences and
// Instructions also reset both CurActivity and PrevActivity to kActNone, whatever values they held
// before.
TEST(MainFormTest, PageCommandsShowTheirPageAndCaption) {
  TMainForm form;
  CurActivity = kActCrossword;
  test::MenuEntry(form, "About1")->trigger();
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(), test::Page(form, "AboutPg"));
  EXPECT_EQ(form.windowTitle(), "LEXIVANE from QUENFAR Computing");
  EXPECT_EQ(CurActivity, kActCrossword);

  // PrevActivity is given a value other than none, so that its reset by Preferences can be seen.
  PrevActivity = kActKrissKrossWords;
  test::MenuEntry(form, "Preferences1")->trigger();
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(),
            test::Page(form, "PreferencesPg"));
  EXPECT_EQ(form.windowTitle(), "LEXIVANE - Preferences");
  EXPECT_EQ(CurActivity, kActNone);
  EXPECT_EQ(PrevActivity, kActNone);

  CurActivity = kActSudoku;
  PrevActivity = kActSudoku;
  test::MenuEntry(form, "Instructions1")->trigger();
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(),
            test::Page(form, "InstructionsPg"));
  EXPECT_EQ(form.windowTitle(), "LEXIVANE - Instructions");
  EXPECT_EQ(CurActivity, kActNone);
  EXPECT_EQ(PrevActivity, kActNone);
}

// StatusWL has a fixed width of 181, while StatusJ and StatusWC only have lower bounds, and the
// StatusReg pane starts empty.
TEST(MainFormTest, StatusBarPanesAndTheirWidths) {
  TMainForm form;
  EXPECT_EQ(test::Pane(form, "StatusWL")->text(), "NONE");
  EXPECT_EQ(test::Pane(form, "StatusWL")->width(), 181);
  // At least the design widths: wider where five-digit counts need it.
  EXPECT_GE(test::Pane(form, "StatusJ")->width(), 106);
  EXPECT_GE(test::Pane(form, "StatusWC")->width(), 91);
  EXPECT_TRUE(test::Pane(form, "StatusReg")->text().isEmpty());
}

// With no list loaded, UpdateStatusBar shows the not-opened text and a zero count, and it also
// clears the global WLName1.
TEST(MainFormTest, StatusBarWithNoListLoadedForgetsTheName) {
  TMainForm form;
  WLName1 = "gone";
  form.UpdateStatusBar();
  EXPECT_EQ(test::Pane(form, "StatusWL")->text(), "Word List not opened yet.");
  EXPECT_EQ(test::Pane(form, "StatusJ")->text(), "0 Words Available");
  EXPECT_EQ(WLName1, "");
}

// The file holds one header line of name and description, then 25 word,clue lines, each ended by
// \r\n. That is 26 lines in all, of which only 25 count as words.
TEST(MainFormTest, StatusBarWithATwentyFiveWordList) {
  TMainForm form;
  std::string text = "Animals,Twenty-five of them\r\n";
  for (int i = 1; i <= 25; ++i)
    text += "animal" + std::to_string(i) + ",clue " + std::to_string(i) + "\r\n";
  WriteText(test::TempHome() / "animals.wlc", text);
  // Appending an empty component gives the home folder with a trailing separator, so WLDrive +
  // WLName1 + WordListExt spells out the file written above.
  WLDrive = (test::TempHome() / "").string();
  WLName1 = "animals";
  WordListExt = ".wlc";
  // ReadWordListWLC takes no arguments and reads the globals, which is why they are all set first.
  ReadWordListWLC();
  ASSERT_EQ(WLWordCount, 25);

  form.UpdateStatusBar();
  EXPECT_EQ(test::Pane(form, "StatusWL")->text(), "animals.wlc");
  EXPECT_EQ(test::Pane(form, "StatusJ")->text(), "25 Words Available");

  // While words of another list are being added, the count pane is empty.
  SavedWLName1 = "other";
  form.UpdateStatusBar();
  EXPECT_EQ(test::Pane(form, "StatusJ")->text(), "");
}

// Seeds a single General value, so that the checks can tell the values kept from the file apart
// from the defaults written back.
TEST(MainFormTest, CreationMakesTheFoldersAndWritesEverySettingBack) {
  WriteText(SettingsFile(), "[General]\r\nHintPause=12\r\n");
  TMainForm form;
  // Both folders are derived from the temporary home, and each ends with a separator.
  EXPECT_EQ(DocumentsDir, (test::TempHome() / "Documents/Quenfar/").string());
  EXPECT_EQ(SettingsDir, (test::TempHome() / ".config/Quenfar/").string());
  EXPECT_TRUE(fs::is_directory(DocumentsDir));
  const IniFile ini(SettingsFile().string());
  EXPECT_EQ(ini.ReadInteger("General", "HintPause", -1), 12);
  EXPECT_EQ(ini.ReadInteger("Preferences", "MFWidth", -1), 795);
  EXPECT_EQ(ProgramDir.back(), '/');
  // Constructing the form sets the application style's tooltip wake-up delay to 1200 ms.
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1200);
  EXPECT_TRUE(HintsOn);
  // Construction alone leaves InitDone false.
  EXPECT_FALSE(InitDone);
  EXPECT_EQ(WLModified, 0);
  EXPECT_NE(PrintObj, nullptr);
  EXPECT_EQ(MainForm, &form);
}

// The inner block ends the form's life before the checks run. Destruction must empty both word
// vectors, zero the count, and clear the PrintObj and MainForm globals.
TEST(MainFormTest, DestructionFreesTheSharedDataAndThePrinterObject) {
  {
    TMainForm form;
    // Entry 0 is left empty and the word sits at index 1, which matches a WLWordCount of 1.
    WLWordList = {"", "cat"};
    PuzPlacedWords = {"", "cat"};
    WLWordCount = 1;
  }
  EXPECT_TRUE(WLWordList.empty());
  EXPECT_TRUE(PuzPlacedWords.empty());
  EXPECT_EQ(WLWordCount, 0);
  EXPECT_EQ(PrintObj, nullptr);
  EXPECT_EQ(MainForm, nullptr);
}

// An unwritable settings folder used to stop the program before its window
// came up; now the error is shown and the program starts.
TEST(MainFormTest, UnwritableSettingsFolderIsReportedAndTheWindowStarts) {
  const fs::path folder = test::TempHome() / ".config/Quenfar";
  fs::create_directories(folder);
  // The lambda reports whether every expectation held. There must be exactly one error starting
  // with "Unable to write to", a printer object must still be created, and the About command must
  // work after the failed write.
  test::ExpectInReadOnlyFolder(folder, [] {
    test::ScriptedDialogsScope dialogs;
    // The error box is queued before construction, because the failed settings write happens while
    // the form is being built.
    dialogs->ExpectError();
    TMainForm form;
    // The error texts are copied before About runs, so the count covers construction only.
    const QStringList errors = dialogs->Texts(Kind::Error);
    test::MenuEntry(form, "About1")->trigger();
    return errors.size() == 1 && errors[0].startsWith("Unable to write to") &&
           PrintObj != nullptr &&
           test::Pages(form, "MainPageControl")->currentWidget() == test::Page(form, "AboutPg");
  });
}

// Parameterised by the FormLocation value stored in the settings file.
class SaveAllSettingsTest : public ::testing::TestWithParam<int> {};

// Save All Settings stores the current geometry only when FormLocation=1. With 0, the stored
// values stay at the defaults: 795 wide, 580 high, top 10, left 10.
TEST_P(SaveAllSettingsTest, KeepsTheWindowGeometryOnlyWithFormLocation) {
  const int formLocation = GetParam();
  WriteText(SettingsFile(),
            "[Preferences]\r\nFormLocation=" + std::to_string(formLocation) + "\r\n");
  TMainForm form;
  // A 700 by 500 window at 120,90 differs from every default, so the two outcomes cannot be
  // confused.
  form.setGeometry(120, 90, 700, 500);
  test::MenuEntry(form, "SaveAllSettings1")->trigger();
  // The inner area is remembered, the window manager's frame left out.
  const QRect inner = form.geometry();
  const IniFile ini(SettingsFile().string());
  const bool kept = formLocation == 1;
  EXPECT_EQ(ini.ReadInteger("Preferences", "MFWidth", -1), kept ? inner.width() : 795);
  EXPECT_EQ(ini.ReadInteger("Preferences", "MFHeight", -1), kept ? inner.height() : 580);
  EXPECT_EQ(ini.ReadInteger("Preferences", "MFTop", -1), kept ? inner.top() : 10);
  EXPECT_EQ(ini.ReadInteger("Preferences", "MFLeft", -1), kept ? inner.left() : 10);
  if (kept) {
    // Ties a kept geometry to the width set above, not just to whatever the window reports.
    EXPECT_EQ(inner.width(), 700);
  }
}

// Runs the save test once with FormLocation 0 and once with FormLocation 1.
INSTANTIATE_TEST_SUITE_P(FormLocation, SaveAllSettingsTest, ::testing::Values(0, 1));

// Once the form exists, a ShowMessage call from outside it comes up as a notice whose only text is
// the message.
TEST(MainFormTest, MessagesFromBelowTheWindowComeUpAsNotices) {
  test::ScriptedDialogsScope dialogs;
  dialogs->ExpectNotice();
  TMainForm form;
  ShowMessage("Error - Corrupt Word List File");
  EXPECT_EQ(dialogs->Texts(Kind::Notice), QStringList{"Error - Corrupt Word List File"});
}

// Each failing command produces exactly one error box. The out-of-range at() call on a new
// StringList gives the first box, and the AppError's message becomes the second box's text word
// for word.
TEST(CommandRunnerTest, EveryErrorOfACommandShowsOneErrorBox) {
  test::ScriptedDialogsScope dialogs;
  dialogs->ExpectError();
  dialogs->ExpectError();
  RunCommand([] { StringList().at(3); });
  RunCommand([] { throw AppError("Unable to write to /x"); });
  ASSERT_EQ(dialogs->Texts(Kind::Error).size(), 2);
  EXPECT_EQ(dialogs->Texts(Kind::Error)[1], "Unable to write to /x");
}

// The connected command sets a wait cursor and then throws. After each failure the override cursor
// must be gone, and the window's own commands must still work.
TEST(CommandRunnerTest, AFailingMenuCommandLeavesTheWindowUsable) {
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  QAction failing("failing");
  bool outOfRange = true;
  ConnectCommand(&failing, &QAction::triggered, &form, [&outOfRange] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // When outOfRange is set, at() throws before the AppError line is reached, so the two passes
    // cover two kinds of exception.
    if (outOfRange) StringList().at(1);
    throw AppError("Unable to write to /x");
  });
  for (bool which : {true, false}) {
    outOfRange = which;
    dialogs->ExpectError();
    failing.trigger();
    // The runner must undo the override cursor the command pushed; otherwise the wait cursor would
    // remain after the error box.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(dialogs->Texts(Kind::Error).size(), 2);
  test::MenuEntry(form, "About1")->trigger();
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(), test::Page(form, "AboutPg"));
}

}  // namespace
}  // namespace lexivane
