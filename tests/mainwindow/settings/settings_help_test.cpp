/*
 * Tests the help and version-check commands: where help pages are looked for, which page each
 * command opens, and what the user is told when a page is missing or nothing can open it. It also
 * checks what several help pages say and how the tips dialog's start setting shows. Opening goes
 * through a ScriptedDialogsScope, which records each URL opened, can make opening fail, and plays
 * queued dialog scripts in turn; tests that expect a notice or error declare it first. Page
 * contents are read from the help folder beside the test program and whitespace-collapsed before
 * phrases are matched.
 */
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <optional>
#include <QToolButton>

#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/common/help.h"
#include "mainwindow/output/export_names.h"
#include "mainwindow/settings/version_check.h"
#include "tests/mainwindow/settings/settings_pages_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tips/form_tips.h"
#include "tips/tips.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

using test::ScriptedDialogs;

class HelpTest : public test::SettingsPagesTest {
 protected:
  // Builds the file URL the help commands open for a context: the page named after the context
  // number plus .html, in the help folder derived from the test program's own folder.
  static QUrl Page(int context) {
    return QUrl::fromLocalFile(HelpFolder(QCoreApplication::applicationDirPath()) + "/" +
                               QString::number(context) + ".html");
  }
};

TEST(HelpFolderTest, PagesLieInTheShareFolderBesideTheProgramFolder) {
  // The last folder of the program path is replaced by share/lexivane/help, so /usr/bin gives
  // /usr/share/lexivane/help; the next line shows that a trailing slash is dropped first.
  EXPECT_EQ(HelpFolder("/usr/bin"), "/usr/share/lexivane/help");
  EXPECT_EQ(HelpFolder("/opt/lexivane/bin/"), "/opt/lexivane/share/lexivane/help");
  // A page name is the context number followed by .html.
  EXPECT_EQ(HelpPageName(kHelpWordListFolder), "3860.html");
}

TEST(HelpFolderTest, TheBuildTreeHoldsAPageForEveryContext) {
  const QString folder = HelpFolder(QCoreApplication::applicationDirPath());
  for (int context : {kHelpContents, kHelpWordLists, kHelpWordListFolder, kHelpCrossword,
                      kHelpKrissKross, kHelpSudoku, kHelpPreferences, kHelpInstructions})
    EXPECT_TRUE(QFileInfo::exists(folder + "/" + HelpPageName(context))) << context;
}

TEST_F(HelpTest, EachHelpCommandOpensThePageOfItsContext) {
  test::ScriptedDialogsScope dialogs;
  // One command per route: the Help menu entry, the two page help buttons and F1 in the word list
  // folder box; the URLs must come in that order, each the page of its own context.
  test::MenuEntry(form, "Help2")->trigger();
  QTest::mouseClick(Prefs().SettingsHelpBtn, Qt::LeftButton);
  QTest::mouseClick(Inst().InstructionsHelpBtn, Qt::LeftButton);
  QTest::keyClick(Prefs().WordListFldrEdit, Qt::Key_F1);
  EXPECT_EQ(dialogs->openedUrls,
            (std::vector<QUrl>{Page(kHelpContents), Page(kHelpPreferences), Page(kHelpInstructions),
                               Page(kHelpWordListFolder)}));
}

TEST_F(HelpTest, WhenNothingOpensThePageTheUserIsToldWhereItIs) {
  test::ScriptedDialogsScope dialogs;
  // Makes every open report failure, so the command falls back to telling the user the page's
  // local path.
  dialogs->urlOpens = false;
  dialogs->ExpectNotice();
  test::MenuEntry(form, "Help2")->trigger();
  ASSERT_EQ(dialogs->Texts(ScriptedDialogs::Kind::Notice).size(), 1);
  EXPECT_EQ(
      dialogs->Texts(ScriptedDialogs::Kind::Notice)[0],
      "No program could open the help page. It is at " + Page(kHelpContents).toLocalFile() + ".");
}

TEST_F(HelpTest, AMissingPageIsReportedNotOpened) {
  test::ScriptedDialogsScope dialogs;
  dialogs->ExpectError();
  // Asks for a context with no page in the help folder, which must raise an error naming the
  // expected file and open nothing.
  OpenHelpContext(4242);
  EXPECT_TRUE(dialogs->openedUrls.empty());
  EXPECT_TRUE(dialogs->Texts(ScriptedDialogs::Kind::Error)[0].contains("4242.html"));
}

// Closing saves the settings as they stand, not the page: the help says so,
// as the program does it.
TEST_F(HelpTest, ThePreferencesHelpSaysWhatClosingKeeps) {
  QFile file(Page(kHelpPreferences).toLocalFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // simplified() collapses line breaks and runs of blanks so phrases wrapped in the HTML still
  // match.
  const QString page = QString::fromUtf8(file.readAll()).simplified();
  EXPECT_FALSE(page.contains("closing Lexivane saves every setting")) << page.toStdString();
  EXPECT_TRUE(page.contains("it is lost when Lexivane closes")) << page.toStdString();
  EXPECT_TRUE(page.contains("press <b>Save Settings</b> before closing to keep it"))
      << page.toStdString();

  test::ScriptedDialogsScope dialogs;
  ASSERT_EQ(AutoSave, 1);  // "Save Settings on Exit"
  // Loads the current settings into the preferences page before it is edited, so closing meets the
  // edited page.
  form.Settings->FillPreferences();
  Prefs().TeachEdit->setText("Ms. Typed");
  Prefs().HintDelay->setValue(12);  // acts at once
  form.close();
  // The typed teacher name waits for Save Settings and is not written on close, while the hint
  // delay, which acts as it changes, is saved with the settings.
  EXPECT_EQ(SavedValue("Preferences", "TeacherName"), "");
  EXPECT_EQ(SavedValue("General", "HintPause"), "12");
}

// The help pages say what the program does: the clue length it warns about,
// what the folder box shows, which commands move the word list folder, that
// the printer boxes keep their settings as they act, that the version page
// is a placeholder until a school sets it, and what the print page's help
// button leads to.
TEST_F(HelpTest, HelpPagesSayWhatTheProgramDoes) {
  const struct {
    int context;
    const char* says;
    const char* neverSays;  // "" when there is no old text to rule out
  } cases[] = {
      {kHelpWordLists, "\"Maximum clue length is 120 characters\"", "a clue up to 150"},
      {kHelpWordListFolder, "the box shows the folder the dialogs open in",
       "The box shows the word list folder as it is"},
      {kHelpPreferences,
       "Ticking either of these two boxes clears the other. Both act at once and are kept as they "
       "act, the box cleared too",
       "Whether it is ticked is kept by <b>Save Settings</b>"},
      {kHelpWordListFolder,
       "Opening or saving in another folder makes that folder the word list folder; importing or "
       "merging a list there leaves the word list folder as it was",
       "Doing one of these in another folder makes that folder the word list folder"},
      {kHelpContents, "is a placeholder, not a real page",
       "opens the page that tells whether a newer version is out"},
      {kHelpWordLists, "<b>Print</b> there prints every page", ""},
      {kHelpWordLists, "which holds every entry", "at most 202 entries"},
      {kHelpWordLists, "a print to a PDF file that is stopped writes no file", ""},
  };
  for (const auto& c : cases) {
    QFile file(Page(c.context).toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.context;
    const QString page = QString::fromUtf8(file.readAll()).simplified();
    EXPECT_TRUE(page.contains(c.says)) << c.context << ": " << page.toStdString();
    // Skips the negative check when neverSays is empty, by testing its first character.
    if (*c.neverSays != '\0') {
      EXPECT_FALSE(page.contains(c.neverSays)) << c.context << ": " << page.toStdString();
    }
  }
}

// The contents name the version page's address as the first start writes
// it.
TEST_F(HelpTest, TheContentsNameTheVersionPagesFirstAddress) {
  QFile file(Page(kHelpContents).toLocalFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(file.readAll()).simplified();
  EXPECT_TRUE(page.contains("<i>" + QString::fromStdString(VersionPage) + "</i>, is a placeholder"))
      << page.toStdString();
}

// The names the crossword's help gives are those the Save command writes.
TEST_F(HelpTest, TheCrosswordHelpNamesTheFilesSaveWrites) {
  CurActivity = kActCrossword;
  // The names checked below are those for ActFileName 1, so the test stops if it holds anything
  // else.
  ASSERT_EQ(ActFileName, 1);
  // Dereferences ExportTargetOf's result, so each typed name here must parse as an export target.
  const auto target = [](const char* typed) { return *ExportTargetOf(typed); };
  // The braced argument is, in order: copy number, whether both copies are written, form number,
  // form count, page number and page count.
  const auto picture = [&](int copy, bool both, int form, int forms, int page, int pages) {
    return PictureFileName(target("farm.bmp"), {copy, both, form, forms, page, pages});
  };
  QFile file(Page(kHelpCrossword).toLocalFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(file.readAll()).simplified();
  const auto italic = [](const std::string& name) { return "<i>" + QString::fromStdString(name) + "</i>"; };
  EXPECT_TRUE(page.contains("Typing " + italic("farm.pdf") + " for a crossword writes " +
                            italic(PdfFileName(target("farm.pdf")))))
      << page.toStdString();
  EXPECT_TRUE(page.contains("Typing " + italic("farm.bmp") + " for a one-page crossword writes " +
                            italic(picture(1, false, 1, 1, 1, 1)) + " for the student copy"))
      << page.toStdString();
  // With both copies and two forms the order is copy 1 then copy 2 of form 1, then the same two
  // for form 2.
  EXPECT_TRUE(page.contains("with both copies and two forms it writes " +
                            italic(picture(1, true, 1, 2, 1, 1)) + ", " +
                            italic(picture(2, true, 1, 2, 1, 1)) + ", " +
                            italic(picture(1, true, 2, 2, 1, 1)) + " and " +
                            italic(picture(2, true, 2, 2, 1, 1))))
      << page.toStdString();
  EXPECT_TRUE(page.contains("a student copy on two pages gives " +
                            italic(picture(1, false, 1, 1, 1, 2)) + " and " +
                            italic(picture(1, false, 1, 1, 2, 2))))
      << page.toStdString();
}

// Checks the open version dialog and presses one of its buttons.
int PressVersionButton(QDialog& dialog, bool yes) {
  // The caller passes whatever dialog the script was given; the checks below confirm it is the
  // version dialog held in Ver32Frm.
  auto& version = static_cast<TVer32Frm&>(dialog);
  EXPECT_EQ(Ver32Frm, &version);
  EXPECT_EQ(version.windowTitle(), "Version Check");
  EXPECT_EQ(version.Label1->text(), "Are you connected to the Internet?");
  // The dialog fits its question, whatever font stands in.
  EXPECT_GE(version.Label1->width(), version.Label1->sizeHint().width());
  EXPECT_TRUE(version.rect().contains(version.Label1->geometry()));
  // The width has only a floor because the label may widen the dialog; the height and button
  // places are fixed.
  EXPECT_GE(version.width(), 227);
  EXPECT_EQ(version.height(), 121);
  EXPECT_EQ(version.btnYes->geometry(), QRect(24, 56, 75, 25));
  EXPECT_EQ(version.btnNo->geometry(), QRect(120, 56, 75, 25));
  (yes ? version.btnYes : version.btnNo)->click();
  EXPECT_FALSE(version.isVisible());
  // Returned as the script's result for RunDialog.
  return version.result();
}

TEST_F(HelpTest, NoInTheVersionDialogOpensNothing) {
  test::ScriptedDialogsScope dialogs;
  dialogs->RunDialog([](QDialog& d) { return PressVersionButton(d, false); });
  test::MenuEntry(form, "CheckCurrentVersion1")->trigger();
  EXPECT_TRUE(dialogs->openedUrls.empty());
  // Once the dialog has closed, the global pointer is cleared again.
  EXPECT_EQ(Ver32Frm, nullptr);
}

TEST_F(HelpTest, YesOpensTheVersionPageOfTheSettings) {
  test::ScriptedDialogsScope dialogs;
  // Two scripts, one for each trigger below, both answering Yes.
  dialogs->RunDialog([](QDialog& d) { return PressVersionButton(d, true); });
  dialogs->RunDialog([](QDialog& d) { return PressVersionButton(d, true); });
  test::MenuEntry(form, "CheckCurrentVersion1")->trigger();
  // After the first check the saved settings hold the default version address, and that address is
  // the first one opened.
  EXPECT_EQ(SavedValue("General", "VersionPage"), "https://lexivane.example/version/vqel900.htm");
  // Setting VersionPage directly shows that the next check opens whatever the setting holds.
  VersionPage = "https://school.example.org/lexivane/version/vqel900.htm";
  test::MenuEntry(form, "CheckCurrentVersion1")->trigger();
  EXPECT_EQ(dialogs->openedUrls,
            (std::vector<QUrl>{QUrl("https://lexivane.example/version/vqel900.htm"),
                               QUrl("https://school.example.org/lexivane/version/vqel900.htm")}));
}

TEST_F(HelpTest, AVersionPageNothingCanOpenIsToldAsAHelpPageIs) {
  test::ScriptedDialogsScope dialogs;
  dialogs->urlOpens = false;
  dialogs->RunDialog([](QDialog& d) { return PressVersionButton(d, true); });
  dialogs->ExpectNotice();
  VersionPage = "https://school.example.org/version/vqel900.htm";
  test::MenuEntry(form, "CheckCurrentVersion1")->trigger();
  // The notice gives the page's address in the same form as the help notice gives a path.
  EXPECT_EQ(dialogs->Texts(ScriptedDialogs::Kind::Notice),
            QStringList{"No program could open the version page. It is at "
                        "https://school.example.org/version/vqel900.htm."});
}

TEST_F(HelpTest, AVersionPageThatIsNoWebAddressIsNeverOpened) {
  // A local program path, a file URL, a script URL and an empty value: each must raise an error
  // and open nothing.
  for (const char* address : {"/usr/bin/xterm", "file:///etc/passwd", "javascript:alert(1)", ""}) {
    // A fresh scope per address keeps each one's script and expected error separate.
    test::ScriptedDialogsScope dialogs;
    dialogs->RunDialog([](QDialog& d) { return PressVersionButton(d, true); });
    dialogs->ExpectError();
    VersionPage = address;
    test::MenuEntry(form, "CheckCurrentVersion1")->trigger();
    EXPECT_TRUE(dialogs->openedUrls.empty()) << address;
  }
}

TEST_F(HelpTest, ShowTipsShowsTheTipsAlsoWhenTheyAreOffAtStart) {
  ShowTips = 0;
  form.Settings->FillPreferences();
  ASSERT_FALSE(Prefs().ShowTipsCB->isChecked());
  bool shown = false;
  // The zero-delay timer runs when events are next processed while the command runs; if no tips
  // form exists then, shown stays false and the test fails.
  QTimer::singleShot(0, &form, [&] {
    if (frmTips == nullptr) return;
    shown = frmTips->isVisible();
    EXPECT_EQ(frmTips->windowTitle(), "LEXIVANE Helpful Tips");
    frmTips->close();
  });
  test::MenuEntry(form, "ShowTips1")->trigger();
  EXPECT_TRUE(shown);
}

// "Show this dialog box next time" shows the setting as the preferences page
// left it, and what it does there shows on the page.
TEST_F(HelpTest, TheTipsDialogAndThePreferencesPageShowTheSameSetting) {
  ShowTips = 1;
  form.Tips1->Options |= ofShowAtStart;  // as the start left it
  form.Settings->FillPreferences();
  Prefs().ShowTipsCB->setChecked(false);
  // Saving makes the unticked box the setting, so ShowTips is 0 while the tips form's own start
  // option is still set.
  Prefs().SaveSettingsBtnClick();
  ASSERT_EQ(ShowTips, 0);
  // Stays empty unless the tips form was seen, so a form that never opened fails differently from
  // an unticked box.
  std::optional<bool> ticked;
  QTimer::singleShot(0, &form, [&] {
    if (frmTips == nullptr) return;
    ticked = frmTips->cbShowAtStart->isChecked();
    // Clicking the tips box must turn the setting back on and tick the preferences box as well.
    frmTips->cbShowAtStart->click();
    frmTips->close();
  });
  test::MenuEntry(form, "ShowTips1")->trigger();
  EXPECT_EQ(ticked, std::optional<bool>(false));
  EXPECT_EQ(ShowTips, 1);
  EXPECT_TRUE(Prefs().ShowTipsCB->isChecked());
}

}  // namespace
}  // namespace lexivane
