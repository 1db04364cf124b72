#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QStyle>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "mainwindow/common/hint_handler.h"
#include "tests/mainwindow/settings/settings_pages_fixture.h"
#include "tests/mainwindow/window/startup_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

using test::ScriptedDialogs;
using Kind = ScriptedDialogs::Kind;

class PreferencesPageTest : public test::SettingsPagesTest {
 protected:
  // The folder box loses the focus as a Tab away from it does.
  void LeaveFolderBox() {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(Prefs().WordListFldrEdit, &out);
  }
};

TEST_F(PreferencesPageTest, ControlsShowTheSettingsAndBoxesAreOnlyTicked) {
  WhichHeading = 1;
  TopLeft = "Biology";
  TeacherNameText = "Ms. Reed";
  WLCapitalize = 0;
  MissingClues = 1;
  ShowHints = 1;
  HintPause = 0;
  JPegQuality = 100;
  WLDrive = "/srv/Übungen/";  // the file system's UTF-8
  Prefs().CapitalizeCB->setChecked(true);  // a box is never cleared by the filling
  form.Settings->FillPreferences();
  EXPECT_TRUE(Prefs().WordListRB->isChecked());
  EXPECT_FALSE(Prefs().SchoolRB->isChecked());
  EXPECT_EQ(Prefs().Line1LSide->text(), "Biology");
  EXPECT_EQ(Prefs().Line2RSide->text(), "Period   1  2  3  4  5  6  7");
  EXPECT_EQ(Prefs().TeachEdit->text(), "Ms. Reed");
  EXPECT_TRUE(Prefs().CapitalizeCB->isChecked());
  EXPECT_TRUE(Prefs().IgnoreMissingCluesCB->isChecked());
  EXPECT_FALSE(Prefs().DuplicatesCB->isChecked());
  EXPECT_TRUE(Prefs().ShowProgramHintsCB->isChecked());
  EXPECT_TRUE(HintsOn);
  EXPECT_EQ(Prefs().HintDelay->value(), 0);
  EXPECT_EQ(HintPause, 0);
  EXPECT_EQ(Prefs().JPEGQualitySpinner->value(), 100);
  EXPECT_EQ(JPegQuality, 100);
  EXPECT_EQ(Prefs().WordListFldrEdit->text(), QString::fromUtf8("/srv/Übungen/"));
}

// One window at a time: each case starts its own.
TEST(PreferencesFirstActivationTest, PrinterBoxesShowTheirSettings) {
  struct Case {
    int review, always;
    bool reviewShown, alwaysShown;
    int alwaysAfter;
  } cases[] = {{0, 1, false, true, 1},
               {1, 1, true, false, 0},
               {1, 0, true, false, 0},
               {0, 0, false, false, 0}};
  for (const Case& c : cases) {
    TMainForm fresh;  // loads the settings; the case then stands in for the file
    PrnReview = c.review;
    PrnAlways = c.always;
    PrnCheck = 1;
    fresh.Settings->FillPreferences();
    EXPECT_EQ(fresh.Settings->Preferences->ReviewPrnCB->isChecked(), c.reviewShown)
        << c.review << c.always;
    EXPECT_EQ(fresh.Settings->Preferences->PrnAlwaysCB->isChecked(), c.alwaysShown)
        << c.review << c.always;
    EXPECT_EQ(PrnAlways, c.alwaysAfter) << c.review << c.always;
    EXPECT_EQ(PrnCheck, c.review == 1 ? 0 : 1) << c.review << c.always;
  }
}

TEST_F(PreferencesPageTest, TheTwoPrinterBoxesClearEachOther) {
  PrnReview = 0;
  PrnAlways = 0;
  PrnCheck = 1;
  form.Settings->FillPreferences();
  Prefs().PrnAlwaysCB->setChecked(true);
  EXPECT_EQ(PrnAlways, 1);

  // Each box keeps its setting as it acts, and the one it clears too.
  Prefs().ReviewPrnCB->setChecked(true);
  EXPECT_FALSE(Prefs().PrnAlwaysCB->isChecked());
  EXPECT_EQ(PrnAlways, 0);
  EXPECT_EQ(PrnCheck, 0);
  EXPECT_EQ(PrnReview, 1);

  Prefs().PrnAlwaysCB->setChecked(true);
  EXPECT_FALSE(Prefs().ReviewPrnCB->isChecked());
  EXPECT_EQ(PrnAlways, 1);
  EXPECT_EQ(PrnReview, 0);

  // Unticking "Review Printer SetUp Once" changes its own setting only.
  Prefs().PrnAlwaysCB->setChecked(false);
  Prefs().ReviewPrnCB->setChecked(true);
  PrnCheck = 1;
  PrnAlways = 1;
  Prefs().ReviewPrnCB->setChecked(false);
  EXPECT_EQ(PrnReview, 0);
  EXPECT_EQ(PrnCheck, 1);
  EXPECT_EQ(PrnAlways, 1);

  Prefs().ReviewPrnCB->setChecked(true);
  Prefs().SaveSettingsBtnClick();
  EXPECT_EQ(PrnReview, 1);
  EXPECT_EQ(SavedValue("Printer", "PrnReview"), "1");
  EXPECT_EQ(SavedValue("Printer", "PrnAlways"), "0");
}

// What the printer boxes show is what the next start shows: a tick clears
// the other box and both settings follow at once, so closing (which saves
// the settings, "Save Settings on Exit" being on) keeps the pair.
TEST(PrinterBoxesOverRestartsTest, EachStartShowsTheBoxTheTeacherTicked) {
  const struct {
    const char* ticked;  // in the first run, on top of the run before
    bool reviewShown, alwaysShown;
    const char* prnReview;
    const char* prnAlways;
  } cases[] = {{"Always Check Printer SetUp", false, true, "0", "1"},
               {"Review Printer SetUp Once", true, false, "1", "0"}};
  test::WriteSettings("ShowTips=0\r\n");  // "Review Printer SetUp Once" on, as it comes
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ticked);
    {
      test::ScriptedDialogsScope dialogs;
      TMainForm form;
      form.FormActivate();
      PreferencesPage& page = *form.Settings->Preferences;
      (page.PrnAlwaysCB->text() == c.ticked ? page.PrnAlwaysCB : page.ReviewPrnCB)
          ->setChecked(true);
      form.close();
    }
    for (int restart = 1; restart <= 2; ++restart) {
      test::ScriptedDialogsScope dialogs;
      TMainForm next;
      next.FormActivate();
      EXPECT_EQ(next.Settings->Preferences->ReviewPrnCB->isChecked(), c.reviewShown) << restart;
      EXPECT_EQ(next.Settings->Preferences->PrnAlwaysCB->isChecked(), c.alwaysShown) << restart;
      next.close();
      const IniFile saved(test::SettingsFile().string());
      EXPECT_EQ(saved.ReadString("Printer", "PrnReview", "<missing>"), c.prnReview) << restart;
      EXPECT_EQ(saved.ReadString("Printer", "PrnAlways", "<missing>"), c.prnAlways) << restart;
    }
  }
}

TEST_F(PreferencesPageTest, HintsAndJpegQualityActAtOnce) {
  form.Settings->FillPreferences();
  Prefs().ShowProgramHintsCB->setChecked(true);
  EXPECT_EQ(ShowHints, 1);
  EXPECT_TRUE(HintsOn);
  Prefs().ShowProgramHintsCB->setChecked(false);
  EXPECT_EQ(ShowHints, 0);
  EXPECT_FALSE(HintsOn);

  const std::pair<int, int> delays[] = {{0, 0}, {100, 100}, {250, 100}, {-3, 0}, {7, 7}};
  for (const auto& [typed, stored] : delays) {
    Prefs().HintDelay->setValue(typed);
    EXPECT_EQ(HintPause, stored) << typed;
    // The pop-up waits that many tenths of a second.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), stored * 100)
        << typed;
  }
  const std::pair<int, int> qualities[] = {{30, 30}, {10, 30}, {100, 100}, {120, 100}};
  for (const auto& [typed, stored] : qualities) {
    Prefs().JPEGQualitySpinner->setValue(typed);
    EXPECT_EQ(JPegQuality, stored) << typed;
  }
}

TEST_F(PreferencesPageTest, TheFolderBoxSetsTheWordListFolderWhenLeft) {
  form.Settings->FillPreferences();
  const struct {
    const char* typed;
    std::string shown;
  } cases[] = {{"/home/teacher/lists", "/home/teacher/lists/"},
               {"/home/teacher/lists/", "/home/teacher/lists/"},
               // A folder is kept in the file system's UTF-8, whatever its letters.
               {"/home/łukasz/Документы", "/home/łukasz/Документы/"},
               {"/srv/日本", "/srv/日本/"},
               {"", DocumentsDir}};
  for (const auto& c : cases) {
    Prefs().WordListFldrEdit->setText(QString::fromUtf8(c.typed));
    LeaveFolderBox();
    EXPECT_EQ(Prefs().WordListFldrEdit->text(), QString::fromUtf8(c.shown)) << c.typed;
    EXPECT_EQ(WLDrive, c.shown) << c.typed;
  }
}

// The box shows the folder the word list dialogs open in, also before a
// list was ever opened or saved; shown and left alone, it changes nothing.
TEST_F(PreferencesPageTest, TheFolderBoxShowsTheFolderTheDialogsOpenIn) {
  const struct {
    std::string folder;
    std::string shown;
  } cases[] = {{"", DocumentsDir}, {"/srv/lists/", "/srv/lists/"}, {"", DocumentsDir}};
  WLDrive = "";
  form.Settings->FillPreferences();
  for (const auto& c : cases) {
    WLDrive = c.folder;
    test::MenuEntry(form, "Preferences1")->trigger();
    EXPECT_EQ(Prefs().WordListFldrEdit->text(), QString::fromUtf8(c.shown)) << c.folder;
    LeaveFolderBox();
    EXPECT_EQ(WLDrive, c.folder);
  }
}

TEST_F(PreferencesPageTest, TheFolderButtonChangesTheFolderOnlyWhenTheBoxIsLeft) {
  test::ScriptedDialogsScope dialogs;
  dialogs->ChooseFolder("/srv/words");
  dialogs->ChooseFolder("");  // cancelled
  WLDrive = "";
  form.Settings->FillPreferences();
  Prefs().WordListFldrBtn->trigger();
  EXPECT_EQ(dialogs->Texts(ScriptedDialogs::Kind::Folder), QStringList{"Select Default Folder"});
  EXPECT_EQ(Prefs().WordListFldrEdit->text(), "/srv/words");
  EXPECT_EQ(WLDrive, "");
  LeaveFolderBox();
  EXPECT_EQ(WLDrive, "/srv/words/");
  Prefs().WordListFldrBtn->trigger();
  EXPECT_EQ(Prefs().WordListFldrEdit->text(), "/srv/words/");
}

TEST_F(PreferencesPageTest, SaveSettingsStoresThePageAndWritesTheFile) {
  form.Settings->FillPreferences();
  Prefs().SchoolRB->setChecked(true);
  Prefs().Line1LSide->setText("Chemistry");
  Prefs().Line1RSide->setText("Name: ____");
  Prefs().Line2RSide->setText("Room 12");
  Prefs().TeachEdit->setText(QString::fromUtf8("Mme Lefèvre"));
  Prefs().DuplicatesCB->setChecked(true);
  Prefs().AutoSaveCB->setChecked(false);
  Prefs().ShowTipsCB->setChecked(false);
  Prefs().RememberLocationCB->setChecked(true);
  QTest::mouseClick(Prefs().SaveSettingsBtn, Qt::LeftButton);
  EXPECT_EQ(WhichHeading, 0);
  EXPECT_EQ(TopLeft, "Chemistry");
  EXPECT_EQ(TopRight, "Name: ____");
  EXPECT_EQ(BottomRight, "Room 12");
  EXPECT_EQ(TeacherNameText, "Mme Lef\xE8vre");
  EXPECT_EQ(WLDuplicates, 1);
  EXPECT_EQ(AutoSave, 0);
  EXPECT_EQ(ShowTips, 0);
  EXPECT_EQ(FormLocation, 1);
  EXPECT_EQ(SavedValue("Heading", "TopLeft"), "Chemistry");
  EXPECT_EQ(SavedValue("Preferences", "TeacherName"), "Mme Lef\xE8vre");
  EXPECT_EQ(SavedValue("General", "WLDuplicates"), "1");
  EXPECT_EQ(SavedValue("Preferences", "ShowTips"), "0");
}

// A value from the settings file longer than its box's limit shows whole,
// from its start, and Save Settings writes it whole; typing stays limited.
TEST_F(PreferencesPageTest, LongValuesShowWholeAndAreSavedWhole) {
  struct Case {
    const char* name;
    QLineEdit* PreferencesPage::*box;
    std::string* setting;
    const char* section;
    const char* key;
    int limit;  // 0: none
  } cases[] = {
      {"TeachEdit", &PreferencesPage::TeachEdit, &TeacherNameText, "Preferences", "TeacherName", 40},
      {"Line1LSide", &PreferencesPage::Line1LSide, &TopLeft, "Heading", "TopLeft", 30},
      {"Line1RSide", &PreferencesPage::Line1RSide, &TopRight, "Heading", "TopRight", 30},
      {"Line2RSide", &PreferencesPage::Line2RSide, &BottomRight, "Heading", "BottomRight", 30},
      {"WordListFldrEdit", &PreferencesPage::WordListFldrEdit, &WLDrive, "General", "WLDrive", 0},
  };
  std::string longValue = "Start";
  while (longValue.size() < 2047) longValue += " and more";
  longValue = longValue.substr(0, 2046) + "/";
  for (const Case& c : cases) *c.setting = longValue;
  form.Settings->FillPreferences();
  for (const Case& c : cases) {
    QLineEdit* box = Prefs().*c.box;
    // Compared whole, reported short: the values are 2047 characters.
    EXPECT_TRUE(box->text().toStdString() == longValue)
        << c.name << " shows " << box->text().size() << " characters";
    EXPECT_EQ(box->cursorPosition(), 0) << c.name << ": the box shows the start of its text";
    box->end(false);
    QTest::keyClicks(box, "xyz");
    EXPECT_EQ(box->text().size(), c.limit == 0 ? 2050 : 2047) << c.name;
    box->setText(ToQString(longValue));
  }
  Prefs().SaveSettingsBtnClick();
  for (const Case& c : cases) {
    EXPECT_TRUE(*c.setting == longValue) << c.name << " stores " << c.setting->size();
    EXPECT_TRUE(SavedValue(c.section, c.key) == longValue)
        << c.name << " saves " << SavedValue(c.section, c.key).size();
  }
  for (const Case& c : cases) {
    if (c.limit == 0) continue;
    (Prefs().*c.box)->clear();
    QTest::keyClicks(Prefs().*c.box, QString(c.limit + 5, 'w'));
    EXPECT_EQ((Prefs().*c.box)->text().size(), c.limit) << c.name;
  }
}

struct RefusingBox {
  const char* name;
  QLineEdit* PreferencesPage::*box;
  bool takesAnyLetter;  // a folder's name is the file system's, not a text
};

// What the settings file cannot keep is refused as it is typed or pasted,
// as the grid's cells refuse it; the box keeps what it held.
TEST_F(PreferencesPageTest, BoxesRefuseLineBreaksAndLettersTheSettingsCannotHold) {
  const RefusingBox boxes[] = {{"TeachEdit", &PreferencesPage::TeachEdit, false},
                               {"Line1LSide", &PreferencesPage::Line1LSide, false},
                               {"Line1RSide", &PreferencesPage::Line1RSide, false},
                               {"Line2RSide", &PreferencesPage::Line2RSide, false},
                               {"WordListFldrEdit", &PreferencesPage::WordListFldrEdit, true}};
  form.Settings->FillPreferences();
  for (const RefusingBox& b : boxes) {
    test::ScriptedDialogsScope dialogs;
    QLineEdit* box = Prefs().*b.box;
    box->setText("Lincoln");
    QApplication::clipboard()->setText("\"Lincoln School\r\n[Printer]\nPrnCheck=1");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "Lincoln") << b.name;
    dialogs->ExpectError();
    QApplication::processEvents();
    ASSERT_EQ(dialogs->Texts(Kind::Error).size(), 1) << b.name;
    EXPECT_TRUE(dialogs->Texts(Kind::Error)[0].contains("line break")) << b.name;

    test::Type(box, QString::fromUtf8("\u0141ukasz"));
    if (b.takesAnyLetter) {
      EXPECT_EQ(box->text(), QString::fromUtf8("Lincoln\u0141ukasz")) << b.name;
    } else {
      EXPECT_EQ(box->text(), "Lincolnukasz") << b.name;
      dialogs->ExpectError();
      QApplication::processEvents();
      ASSERT_EQ(dialogs->Texts(Kind::Error).size(), 2) << b.name;
      EXPECT_TRUE(dialogs->Texts(Kind::Error)[1].contains(QString::fromUtf8("\u0141"))) << b.name;
    }
  }
}

// A text that reached a box without being typed (the box's check is
// bypassed here) is named when it cannot be stored; the rest is stored and
// written, and the box keeps its text to be mended.
TEST_F(PreferencesPageTest, ABoxThatCannotBeStoredIsNamedAndTheRestIsSaved) {
  test::ScriptedDialogsScope dialogs;
  form.Settings->FillPreferences();
  Prefs().TeachEdit->setValidator(nullptr);
  Prefs().Line1RSide->setValidator(nullptr);
  Prefs().Line1LSide->setText("Physics");
  Prefs().TeachEdit->setText(QString::fromUtf8("\u0141ukasz"));
  Prefs().Line1RSide->setText("Room\n12");
  Prefs().ShowMarginsCB->setChecked(true);
  dialogs->ExpectError();
  QTest::mouseClick(Prefs().SaveSettingsBtn, Qt::LeftButton);
  ASSERT_EQ(dialogs->Texts(Kind::Error).size(), 1);
  const QString message = dialogs->Texts(Kind::Error)[0];
  EXPECT_TRUE(message.contains("\"Teacher's Name\"")) << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromUtf8("\u0141"))) << message.toStdString();
  EXPECT_TRUE(message.contains("\"Line 1 - Right Side\"")) << message.toStdString();
  EXPECT_FALSE(message.contains("Left Side")) << message.toStdString();
  EXPECT_EQ(TopLeft, "Physics");
  EXPECT_EQ(Margins, 1);
  EXPECT_EQ(TeacherNameText, "");
  EXPECT_EQ(TopRight, std::string(30, '_'));
  EXPECT_EQ(SavedValue("Heading", "TopLeft"), "Physics");
  EXPECT_EQ(SavedValue("Printer", "Margins"), "1");
  EXPECT_EQ(Prefs().TeachEdit->text(), QString::fromUtf8("\u0141ukasz"));
}

// The page shows what was changed elsewhere since the start, and Save
// Settings stores only what the teacher changed on it.
TEST_F(PreferencesPageTest, SettingsChangedElsewhereAreShownAndNotOverwritten) {
  test::ScriptedDialogsScope dialogs;
  ShowTips = 1;
  WLDrive = "";
  form.Settings->FillPreferences();
  ASSERT_TRUE(Prefs().ShowTipsCB->isChecked());
  form.Tips1ShowAgainCheckBoxClick(false);  // "Show this dialog box next time" unticked
  WLDrive = "/srv/lists/";                   // a list opened in another folder

  // Still on the page: the boxes the teacher did not touch store nothing.
  Prefs().TeachEdit->setText("Ms. Reed");
  Prefs().SaveSettingsBtnClick();
  LeaveFolderBox();
  EXPECT_EQ(ShowTips, 0);
  EXPECT_EQ(SavedValue("Preferences", "ShowTips"), "0");
  EXPECT_EQ(WLDrive, "/srv/lists/");
  EXPECT_EQ(TeacherNameText, "Ms. Reed");

  // Shown again, the page shows the settings as they are now.
  test::MenuEntry(form, "Preferences1")->trigger();
  EXPECT_FALSE(Prefs().ShowTipsCB->isChecked());
  EXPECT_EQ(Prefs().WordListFldrEdit->text(), "/srv/lists/");
  EXPECT_EQ(Prefs().TeachEdit->text(), "Ms. Reed");
  LeaveFolderBox();
  EXPECT_EQ(WLDrive, "/srv/lists/");
  Prefs().ShowTipsCB->setChecked(true);
  Prefs().SaveSettingsBtnClick();
  EXPECT_EQ(SavedValue("Preferences", "ShowTips"), "1");
}

// Showing the page again keeps what the teacher changed and has not saved,
// and fills the rest from the settings as they are now.
TEST_F(PreferencesPageTest, ShowingThePageAgainKeepsUnsavedChangesAndRefreshesTheRest) {
  PrnReview = 0;
  PrnAlways = 0;
  PrnCheck = 1;
  Margins = 0;
  TeachUseRed = 1;
  form.Settings->FillPreferences();
  Prefs().ShowMarginsCB->setChecked(true);
  Prefs().PrnAlwaysCB->setChecked(true);  // acts at once
  Prefs().Line1LSide->setText("Unsaved");
  TeachUseRed = 0;
  TopRight = "Changed elsewhere";
  HintPause = 9;
  test::MenuEntry(form, "Preferences1")->trigger();
  EXPECT_TRUE(Prefs().ShowMarginsCB->isChecked());
  EXPECT_EQ(Prefs().Line1LSide->text(), "Unsaved");
  EXPECT_FALSE(Prefs().RedTeacherKeyCB->isChecked());
  EXPECT_EQ(Prefs().Line1RSide->text(), "Changed elsewhere");
  EXPECT_EQ(Prefs().HintDelay->value(), 9);
  EXPECT_TRUE(Prefs().PrnAlwaysCB->isChecked());
  EXPECT_EQ(PrnAlways, 1);
  EXPECT_EQ(PrnCheck, 1) << "filling the page is no click on its boxes";
  Prefs().SaveSettingsBtnClick();
  EXPECT_EQ(Margins, 1);
  EXPECT_EQ(TopLeft, "Unsaved");
  EXPECT_EQ(TeachUseRed, 0);
  EXPECT_EQ(TopRight, "Changed elsewhere");
}

TEST_F(PreferencesPageTest, RedTeacherKeyPrintsWithTheOldSettingUntilSaved) {
  // The teacher's name in the school heading is the red text of a teacher key.
  auto redTexts = [] {
    int red = 0;
    for (const test::Drawn& d : CrosswordTexts(2))
      if (d.color.red() > 200 && d.color.green() < 100) ++red;
    return red;
  };
  TeachUseRed = 1;
  WhichHeading = 0;
  TeacherNameText = "Ms. Reed";
  form.Settings->FillPreferences();
  ASSERT_TRUE(Prefs().RedTeacherKeyCB->isChecked());
  EXPECT_GT(redTexts(), 0);

  Prefs().RedTeacherKeyCB->setChecked(false);
  EXPECT_EQ(TeachUseRed, 1);
  EXPECT_GT(redTexts(), 0);

  Prefs().SaveSettingsBtnClick();
  EXPECT_EQ(TeachUseRed, 0);
  EXPECT_EQ(redTexts(), 0);
  EXPECT_EQ(SavedValue("Activity", "TeachUseRed"), "0");
}

TEST_F(PreferencesPageTest, UnsavedValuesStayOnThePageAndOutOfTheSettings) {
  form.Settings->FillPreferences();
  Prefs().TeachEdit->setText("Mr. Unsaved");
  Prefs().ShowMarginsCB->setChecked(true);
  test::MenuEntry(form, "Instructions1")->trigger();
  test::MenuEntry(form, "Preferences1")->trigger();
  EXPECT_EQ(Prefs().TeachEdit->text(), "Mr. Unsaved");
  EXPECT_TRUE(Prefs().ShowMarginsCB->isChecked());
  EXPECT_EQ(TeacherNameText, "");
  EXPECT_EQ(Margins, 0);
}

}  // namespace
}  // namespace lexivane
