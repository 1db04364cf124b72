/*
 * Tests the instructions page, a grid of nine numbered, titled texts backed by InstList. Each test
 * starts with the grid filled from InstList. Edits change only the cells until the save button
 * copies them, with any open editor's text, into InstList and the saved settings, and printing
 * reads InstList. Other tests cover which column can be edited, the remembered cell that the
 * character palette and spell check act on, and row heights that fit wrapped and bold text at two
 * window widths. The rest cover Ctrl+Tab leaving the grid and each button's access key, with
 * dialogs scripted through ScriptedDialogsScope.
 */
#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include "mainwindow/widgets/char_palette.h"
#include "tests/support/palette_choice.h"
#include "mainwindow/widgets/grid_caret.h"
#include "mainwindow/common/spell_dialog.h"
#include "tests/mainwindow/settings/settings_pages_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

using test::ScriptedDialogs;

class InstructionsPageTest : public test::SettingsPagesTest {
 protected:
  void SetUp() override { form.Settings->InstructionsToGrid(); }
};

TEST_F(InstructionsPageTest, GridShowsNumbersTitlesAndTheNineTexts) {
  QTableWidget* grid = Inst().InstTable;
  ASSERT_EQ(grid->rowCount(), 9);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "No");
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "English Title");
  EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Instruction");
  const char* titles[] = {
      "KK - WITH CLUES", "KK - FIRST LETTER", "KK - WITH WORDS", "WORD",      "CLUE",
      "CWP ACROSS",      "CWP DOWN",          "SUDOKU",          "Directions"};
  for (int r = 1; r <= 9; ++r) {
    EXPECT_EQ(grid->item(r - 1, 0)->text(), QString::number(r));
    EXPECT_EQ(grid->item(r - 1, 1)->text(), titles[r - 1]);
    // Grid rows 1 to 9 show InstList entries 32 to 40, row r holding entry r + 31; row 6 is entry
    // 37, the Across heading.
    EXPECT_EQ(InstCell(r)->text(), ToQString(InstList.at(static_cast<std::size_t>(r + 31)))) << r;
  }
  EXPECT_EQ(InstCell(6)->text(), "Across");
}

TEST_F(InstructionsPageTest, OnlyTheInstructionColumnCanBeEdited) {
  ShowActive(test::MenuEntry(form, "Instructions1"));
  QTableWidget* grid = Inst().InstTable;
  grid->setFocus();
  // Columns 0 and 1 must open no editor on F2: focus stays on the grid and typed keys change
  // nothing.
  for (int col : {0, 1}) {
    const QString before = grid->item(2, col)->text();
    grid->setCurrentCell(2, col);
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), grid) << "an editor opened in column " << col;
    QTest::keyClicks(grid, "xyz");
    EXPECT_EQ(grid->item(2, col)->text(), before) << "column " << col;
  }
  grid->setCurrentCell(2, 2);
  QTest::keyClick(grid, Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, grid);
  // Ctrl+A selects the old text so the typed text replaces it.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, "Find them");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the editor commits by a queued call
  EXPECT_EQ(InstCell(3)->text(), "Find them");
}

TEST_F(InstructionsPageTest, SavingAnEmptyAcrossHeadingStoresItAndPrintsAcross) {
  // An empty Across heading is stored as empty in both InstList and the settings, yet the
  // crossword still draws Across and Down.
  InstCell(6)->setText("");
  QTest::mouseClick(Inst().SaveInstBtn, Qt::LeftButton);
  EXPECT_EQ(InstList.at(37), "");
  EXPECT_EQ(SavedValue("Instructions", "Inst37"), "");
  const auto texts = CrosswordTexts(1);
  EXPECT_TRUE(Drew(texts, "Across"));
  EXPECT_TRUE(Drew(texts, "Down"));
}

TEST_F(InstructionsPageTest, PuzzlesPrintTheSavedTextsOnly) {
  // Typing into a cell leaves InstList and the printout as they were until the save button is
  // pressed.
  InstCell(7)->setText("Going down");
  EXPECT_EQ(InstList.at(38), "Down");
  EXPECT_TRUE(Drew(CrosswordTexts(1), "Down"));
  EXPECT_FALSE(Drew(CrosswordTexts(1), "Going down"));

  QTest::mouseClick(Inst().SaveInstBtn, Qt::LeftButton);
  EXPECT_EQ(InstList.at(38), "Going down");
  EXPECT_EQ(SavedValue("Instructions", "Inst38"), "Going down");
  EXPECT_TRUE(Drew(CrosswordTexts(1), "Going down"));
}

TEST_F(InstructionsPageTest, SaveKeepsBlanksAndTakesWhatTheOpenEditorHolds) {
  ShowActive(test::MenuEntry(form, "Instructions1"));
  // The leading and trailing blanks must survive the save.
  InstCell(1)->setText("  two blanks  ");
  QTableWidget* grid = Inst().InstTable;
  grid->setCurrentCell(8, 2);
  // Opens an editor on row 9 and changes its text without committing it; saving must still take
  // that text.
  grid->editItem(InstCell(9));
  auto* editor = QApplication::focusWidget();
  ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
  qobject_cast<QLineEdit*>(editor)->setText("Fill every box.");
  Inst().SaveInstBtnClick();
  EXPECT_EQ(InstList.at(32), "  two blanks  ");
  EXPECT_EQ(InstList.at(40), "Fill every box.");
}

TEST_F(InstructionsPageTest, ATextWindows1252CannotHoldStoresNothing) {
  test::ScriptedDialogsScope dialogs;
  dialogs->ExpectError();
  // One unstorable cell makes the whole save fail: the valid change to row 1 is not stored either,
  // and the bad cell keeps its text.
  InstCell(1)->setText("Changed");
  InstCell(2)->setText(QString::fromUtf8("Snowman \u2603"));
  QTest::mouseClick(Inst().SaveInstBtn, Qt::LeftButton);
  EXPECT_EQ(InstList.at(32), "Clues listed below can help you find the words.");
  EXPECT_EQ(InstCell(2)->text(), QString::fromUtf8("Snowman \u2603"));
}

TEST_F(InstructionsPageTest, UnsavedEditsStayWhenThePageIsLeftAndShownAgain) {
  InstCell(4)->setText("Word heading");
  // Leaving for the preferences page and coming back keeps the cell text, while InstList still
  // holds the saved heading.
  test::MenuEntry(form, "Preferences1")->trigger();
  test::MenuEntry(form, "Instructions1")->trigger();
  EXPECT_EQ(InstCell(4)->text(), "Word heading");
  EXPECT_EQ(InstList.at(35), "Word");
}

TEST_F(InstructionsPageTest, TheCellIsRememberedByClicksAndForgottenWhileThePageIsLeft) {
  ShowActive(test::MenuEntry(form, "Instructions1"));
  QTableWidget* grid = Inst().InstTable;
  const QRect cell = grid->visualRect(grid->model()->index(4, 2));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  // The remembered row counts from 1, so grid row index 4 is row 5; the column is the grid column.
  EXPECT_EQ(Inst().InstCellRow, 5);
  EXPECT_EQ(Inst().InstCellCol, 2);
  EXPECT_TRUE(Inst().InstCellPicked);

  // The focus leaving for another page's control leaves the grid, then the page.
  test::MenuEntry(form, "Preferences1")->trigger();
  Prefs().TeachEdit->setFocus();
  EXPECT_FALSE(Inst().InstCellPicked);
}

// Back on the page the grid still shows its current cell; the palette
// inserts there rather than saying no cell is picked.
TEST_F(InstructionsPageTest, BackOnThePageThePaletteUsesTheCellTheGridShows) {
  test::ScriptedDialogsScope dialogs;
  dialogs->RunDialog([](QDialog& d) { return test::ChooseCharacter(d, 233); });
  ShowActive(test::MenuEntry(form, "Instructions1"));
  QTableWidget* grid = Inst().InstTable;
  const QRect cell = grid->visualRect(grid->model()->index(4, 2));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  test::MenuEntry(form, "Preferences1")->trigger();
  Prefs().TeachEdit->setFocus();
  ShowActive(test::MenuEntry(form, "Instructions1"));

  // Showing the page again picks the grid's current cell back up, row 5 as clicked before.
  EXPECT_TRUE(Inst().InstCellPicked);
  EXPECT_EQ(Inst().InstCellRow, 5);
  const QString before = InstCell(5)->text();
  QTest::mouseClick(Inst().ForeignInstBtn, Qt::LeftButton);
  // With no editor open, the chosen character is appended to the cell.
  EXPECT_EQ(InstCell(5)->text(), before + QString::fromUtf8("\u00e9"));
}

TEST_F(InstructionsPageTest, SpecialCharactersNeedARememberedInstructionCell) {
  test::ScriptedDialogsScope dialogs;
  dialogs->ExpectNotice();
  dialogs->ExpectNotice();
  QTest::mouseClick(Inst().ForeignInstBtn, Qt::LeftButton);  // nothing clicked yet
  Inst().InstTableClickCell(3, 1);                           // a title
  QTest::mouseClick(Inst().ForeignInstBtn, Qt::LeftButton);
  // Both presses give the same notice, once with no cell remembered and once with a title cell;
  // the cell is untouched.
  EXPECT_EQ(dialogs->Texts(ScriptedDialogs::Kind::Notice),
            QStringList({"Table position to insert character not selected.",
                         "Table position to insert character not selected."}));
  EXPECT_EQ(InstCell(3)->text(), ToQString(InstList.at(34)));
}

TEST_F(InstructionsPageTest, ACharacterGoesInAtTheCaretOfTheEditedCell) {
  test::ScriptedDialogsScope dialogs;
  dialogs->RunDialog([](QDialog& d) { return test::ChooseCharacter(d, 233); });
  ShowActive(test::MenuEntry(form, "Instructions1"));
  QTableWidget* grid = Inst().InstTable;
  InstCell(3)->setText("cafe");
  const QRect cell = grid->visualRect(grid->model()->index(2, 2));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  grid->editItem(InstCell(3));
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  // The caret sits after ca, so the character goes between ca and fe and the caret moves one past
  // it, to 3.
  editor->setCursorPosition(2);
  QTest::mouseClick(Inst().ForeignInstBtn, Qt::LeftButton);
  EXPECT_EQ(InstCell(3)->text(), QString::fromUtf8("caéfe"));
  EXPECT_EQ(GridEditorSelStart(grid), 3);
  // Inserting only changes the cell; InstList keeps its saved text.
  EXPECT_EQ(InstList.at(34), "Words listed below are included in the maze.");
}

TEST_F(InstructionsPageTest, ACharacterIsAppendedToACellNotBeingEditedAndCancelAddsNothing) {
  test::ScriptedDialogsScope dialogs;
  dialogs->RunDialog([](QDialog& d) { return test::ChooseCharacter(d, 241); });
  // The second script cancels the palette, which must add nothing and hand focus back to the grid
  // with the cell still remembered.
  dialogs->RunDialog([](QDialog& d) {
    static_cast<TLangForm&>(d).CancelBtn->click();
    return d.result();
  });
  ShowActive(test::MenuEntry(form, "Instructions1"));
  InstCell(9)->setText("Ma");
  Inst().InstTable->setCurrentCell(8, 2);  // clicked
  QTest::mouseClick(Inst().ForeignInstBtn, Qt::LeftButton);
  EXPECT_EQ(InstCell(9)->text(), QString::fromUtf8("Mañ"));
  QTest::mouseClick(Inst().ForeignInstBtn, Qt::LeftButton);
  EXPECT_EQ(InstCell(9)->text(), QString::fromUtf8("Mañ"));
  EXPECT_TRUE(Inst().InstTable->hasFocus());
  EXPECT_TRUE(Inst().InstCellPicked);
}

TEST_F(InstructionsPageTest, SpellCheckCorrectsTheCellsButNotTheSavedTexts) {
  test::ScriptedDialogsScope dialogs;
  dialogs->RunDialog([](QDialog& d) {
    auto& spell = static_cast<SpellDialog&>(d);
    EXPECT_EQ(spell.NotFoundLabel->text().contains("wrods"), true);
    // Scripts the spell dialog to change the flagged word to words.
    spell.ChangeToEdit->setText("words");
    return int{SpellDialog::Change};
  });
  // InitDone must be set for spell check to run, as the next test shows.
  InitDone = true;
  // Emptying every cell leaves one misspelled word for the single scripted dialog.
  for (int r = 1; r <= 9; ++r) InstCell(r)->setText("");
  InstCell(2)->setText("Find the wrods below.");
  QTest::mouseClick(Inst().SpellInstBtn, Qt::LeftButton);
  EXPECT_EQ(InstCell(2)->text(), "Find the words below.");
  EXPECT_EQ(InstList.at(33), "The first letters of the included words are listed below.");
}

TEST_F(InstructionsPageTest, SpellCheckWaitsForTheFirstActivation) {
  test::ScriptedDialogsScope dialogs;
  InitDone = false;
  // Before the first activation the button shows no dialog at all.
  QTest::mouseClick(Inst().SpellInstBtn, Qt::LeftButton);
  EXPECT_TRUE(dialogs->Log().empty());
}

// A text too long for its cell is shown whole, wrapped in a taller row, at
// any width of the window; a short text keeps the row at its usual height.
TEST_F(InstructionsPageTest, ALongTextIsShownWholeInATallerRow) {
  struct Shown {
    int windowWidth;
    const char* directions;  // nullptr: the default sudoku directions
  };
  const Shown cases[] = {{795, nullptr}, {560, nullptr}, {795, "Fill it"}};
  ShowActive(test::MenuEntry(form, "Instructions1"));
  QTableWidget* grid = Inst().InstTable;
  // The room for text is the instruction column less the focus-frame margin plus one pixel on each
  // side.
  const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
  for (const Shown& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowWidth << " " << (c.directions ? c.directions : ""));
    form.resize(c.windowWidth, form.height());
    // With nullptr, row 9 gets the saved sudoku directions; the short text checks the usual
    // height.
    InstCell(9)->setText(c.directions ? c.directions : ToQString(InstList.at(40)));
    QCoreApplication::processEvents();
    for (int r = 1; r <= 9; ++r) {
      const QRect room(0, 0, grid->columnWidth(2) - 2 * margin, 1000);
      const int needed =
          grid->fontMetrics().boundingRect(room, Qt::TextWordWrap, InstCell(r)->text()).height();
      EXPECT_LE(needed, grid->rowHeight(r - 1)) << "row " << r;
    }
    if (c.directions != nullptr) {
      // A short text leaves row 9 at the usual row height of 21 pixels.
      EXPECT_EQ(grid->rowHeight(8), 21);
    }
  }
}

// The current cell is drawn bold, which is wider: its row fits the bold
// text, so a text that wraps to one more line in bold is shown whole while
// it is current, at any width of the window.
TEST_F(InstructionsPageTest, TheCurrentCellsRowFitsItsBoldText) {
  ShowActive(test::MenuEntry(form, "Instructions1"));
  QTableWidget* grid = Inst().InstTable;
  const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
  QFont bold = grid->font();
  bold.setBold(true);
  for (const int windowWidth : {795, 560}) {
    SCOPED_TRACE(windowWidth);
    form.resize(windowWidth, form.height());
    QCoreApplication::processEvents();
    const QRect room(0, 0, grid->columnWidth(2) - 2 * margin, 1000);
    const auto needed = [&](const QFont& font, const QString& text) {
      return QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text).height();
    };
    // A text that takes one more line in bold than in the regular font.
    QString text = "Write";
    while (needed(bold, text) <= needed(grid->font(), text)) text += " down every word";
    // Guards that the text built stays within the 1000-pixel measuring room.
    ASSERT_LT(needed(grid->font(), text), 1000);

    InstCell(9)->setText(text);
    grid->setFocus();
    // Focus and the current cell make row 9 draw bold, and its height must fit the bold measure.
    grid->setCurrentCell(8, 2);
    QCoreApplication::processEvents();
    EXPECT_LE(needed(bold, text), grid->rowHeight(8)) << text.toStdString();
  }
}

// Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the page's buttons, also
// from a cell being typed into, whose text stays; Tab alone moves between
// the cells.
TEST_F(InstructionsPageTest, CtrlTabLeavesTheGridAndKeepsWhatWasTyped) {
  struct Leaving {
    bool typing;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Leaving cases[] = {{false, Qt::Key_Tab, Qt::ControlModifier},
                           {true, Qt::Key_Tab, Qt::ControlModifier},
                           {false, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                           {true, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}};
  ShowActive(test::MenuEntry(form, "Instructions1"));
  QTableWidget* grid = Inst().InstTable;
  for (const Leaving& c : cases) {
    SCOPED_TRACE(testing::Message() << "typing " << c.typing << ", key " << c.key);
    grid->setFocus();
    // Row index 6 is row 7, the Down heading. When typing, the first key opens an editor and the
    // rest go into it, so keys are sent to whatever has focus.
    grid->setCurrentCell(6, 2);
    if (c.typing)
      for (const char key : std::string("Down words"))
        QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // Focus must leave both the grid and any editor inside it, and land among the page's buttons.
    EXPECT_FALSE(focus == grid || grid->isAncestorOf(focus)) << focus->metaObject()->className();
    EXPECT_TRUE(Inst().AltIntBtnPnl->isAncestorOf(focus));
    // The typed text is committed to the cell; the cell is then reset from InstList so the next
    // case starts alike.
    EXPECT_EQ(InstCell(7)->text(), c.typing ? "Down words" : ToQString(InstList.at(38)));
    InstCell(7)->setText(ToQString(InstList.at(38)));
  }
}

// Each button of the page is pressed by its own access key, which is no
// other button's and no menu's of the menu bar.
TEST_F(InstructionsPageTest, EveryButtonHasAnAccessKeyOfItsOwn) {
  ShowActive(test::MenuEntry(form, "Instructions1"));
  const QList<QAbstractButton*> buttons = Inst().AltIntBtnPnl->findChildren<QAbstractButton*>();
  ASSERT_FALSE(buttons.isEmpty());
  for (QAbstractButton* button : buttons) {
    SCOPED_TRACE(button->text().toStdString());
    // The access key is taken from the ampersand in the button text; an empty sequence means the
    // button has none.
    const QKeySequence key = QKeySequence::mnemonic(button->text());
    ASSERT_FALSE(key.isEmpty()) << "no access key";
    QTest::keySequence(&form, key);
    // Only the button the key reached may be shown down; releasing it afterwards keeps the next
    // round clean.
    for (QAbstractButton* other : buttons)
      EXPECT_EQ(other->isDown(), other == button) << other->text().toStdString();
    button->setDown(false);
  }
}

// The palette inserts into the cell the keyboard moved to, not the one
// clicked before.
TEST_F(InstructionsPageTest, ThePaletteInsertsIntoTheCellTheKeyboardMovedTo) {
  test::ScriptedDialogsScope dialogs;
  dialogs->RunDialog([](QDialog& d) { return test::ChooseCharacter(d, 241); });
  ShowActive(test::MenuEntry(form, "Instructions1"));
  QTableWidget* grid = Inst().InstTable;
  InstCell(2)->setText("Ma");
  InstCell(4)->setText("Pi");
  // Row index 1 is cell 2, and two Down keys move to cell 4, which must be the one to get the
  // character.
  const QRect cell = grid->visualRect(grid->model()->index(1, 2));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::mouseClick(Inst().ForeignInstBtn, Qt::LeftButton);
  EXPECT_EQ(InstCell(2)->text(), "Ma");
  EXPECT_EQ(InstCell(4)->text(), QString::fromUtf8("Pi\xc3\xb1"));
}

}  // namespace
}  // namespace lexivane
