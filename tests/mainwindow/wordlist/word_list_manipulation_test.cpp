/*
 * Tests the Manipulate Word List dialog and the character palette of the word list page. Choose
 * and PickFromPalette script a dialog before the command that opens it runs, and Choose also
 * checks the dialog's title and that no choice is preset. Results are read from the shared lists,
 * whose index 0 is a placeholder that Words skips, and from grid cells. Layout tests check where
 * the palette's buttons sit and that both dialogs have room for their titles and controls.
 */
#include <QButtonGroup>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolButton>

#include <vector>

#include "data/settings.h"
#include "mainwindow/widgets/char_palette.h"
#include "mainwindow/widgets/grid_caret.h"
#include "mainwindow/wordlist/manipulate_dialog.h"
#include "pages/qt_text.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"

namespace lexivane::test {
namespace {

class WordListManipulationTest : public WordListPageTest {
 protected:
  // Chooses item `choice` of the manipulation dialog and presses OK.
  void Choose(int choice) {
    dialogs->RunDialog([choice](QDialog& d) {
      auto& dialog = static_cast<TManipulateDlg&>(d);
      EXPECT_EQ(dialog.windowTitle(), "Manipulate Word List");
      // No choice is checked when the dialog opens.
      EXPECT_EQ(dialog.RGManipulate->checkedId(), 0);
      dialog.RGManipulate->button(choice)->setChecked(true);
      dialog.OKBtnClick();
      return dialog.result();
    });
  }
  // Index 0 is the placeholder, so the entries start at 1.
  StringList Words() const { return StringList(WLWordList.begin() + 1, WLWordList.end()); }
  // Opens the palette and clicks its button `name`.
  void PickFromPalette(const char* name) {
    dialogs->RunDialog([name](QDialog& d) {
      d.findChild<QToolButton*>(name)->click();
      return d.result();
    });
    // The palette is scripted first; ForeignWLBtnClick opens it and inserts the clicked character.
    wl.ForeignWLBtnClick();
  }
};

struct ManipulationCase {
  int choice;
  Entries before;
  StringList words;
  StringList clues;
};

TEST_F(WordListManipulationTest, OperationsChangeTheWholeList) {
  // Choice 5 orders by length, longest first, keeping horse before mouse as loaded. Choice 6
  // orders regardless of case, capital first on a tie, with a word whose first byte is above ASCII
  // after the z words. Choice 4 upper-cases words only and 1 lower-cases clues only; each clue
  // moves with its word.
  const ManipulationCase cases[] = {
      {5, {{"cat", "1"}, {"horse", "2"}, {"ox", "3"}, {"mouse", "4"}},
       {"horse", "mouse", "cat", "ox"}, {"2", "4", "1", "3"}},
      {6, {{"banana", "b"}, {"Apple", "A"}, {"apple", "a"}}, {"Apple", "apple", "banana"},
       {"A", "a", "b"}},
      {6, {{"zebra", "z"}, {"Zebra", "Z"}, {"\xe9t\xe9", "e"}}, {"Zebra", "zebra", "\xe9t\xe9"},
       {"Z", "z", "e"}},
      {4, {{"caf\xe9", "Caf\xe9"}}, {"CAF\xc9"}, {"Caf\xe9"}},
      {1, {{"Ox", "Pulls A Cart"}}, {"Ox"}, {"pulls a cart"}},
  };
  for (const ManipulationCase& c : cases) {
    SCOPED_TRACE(c.choice);
    Load(c.before);
    Choose(c.choice);
    wl.ManipulateWLBtnClick();
    EXPECT_EQ(Words(), c.words);
    EXPECT_EQ(StringList(WLClueList.begin() + 1, WLClueList.end()), c.clues);
    // Every manipulation sets code 9.
    EXPECT_EQ(WLModified, 9);
    // The grid is rewritten, so its first entry row shows the new first word.
    EXPECT_EQ(wl.Cell(1, 1), ToQString(c.words[0]));
  }
}

TEST_F(WordListManipulationTest, RandomizeKeepsEveryEntryUpTo200) {
  LoadNumbered(200);
  const StringList before = Words();
  Choose(7);
  wl.ManipulateWLBtnClick();
  StringList after = Words();
  ASSERT_EQ(after.size(), 200u);
  EXPECT_NE(after, before);
  // Each clue still belongs to its word: "word17" must keep "clue17", compared by the text after
  // "word".
  for (std::size_t i = 1; i < WLWordList.size(); ++i)
    EXPECT_EQ(WLClueList[i], "clue" + WLWordList[i].substr(4));
  // Sorting both lists shows no entry was lost or doubled.
  std::sort(after.begin(), after.end());
  StringList sorted = before;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(after, sorted);
  EXPECT_TRUE(ActWordList.empty());
}

TEST_F(WordListManipulationTest, RandomizeRefusesMoreThan200) {
  LoadNumbered(201);
  Choose(7);
  // The notice is queued; the list stays as loaded and its code stays 0.
  dialogs->ExpectNotice();
  wl.ManipulateWLBtnClick();
  EXPECT_EQ(dialogs->Texts(Kind::Notice), QStringList{"Maximum 200 words can be randomized."});
  EXPECT_EQ(WLWordList.at(1), "word1");
  EXPECT_EQ(WLModified, 0);
}

TEST_F(WordListManipulationTest, OneEntryOrNoChoiceChangesNothing) {
  // Choices 5, 6 and 7 with one entry, and 0 with no choice made, all leave the code at 0.
  for (int choice : {5, 6, 7, 0}) {
    SCOPED_TRACE(choice);
    Load({{"cat", "a pet"}});
    Choose(choice);
    wl.ManipulateWLBtnClick();
    EXPECT_EQ(WLModified, 0);
  }
  Load({});  // words typed without a loaded list are not manipulated
  wl.SetCell(1, 1, "cat");
  Choose(4);
  wl.ManipulateWLBtnClick();
  EXPECT_EQ(Word(1), "cat");
}

TEST_F(WordListManipulationTest, PaletteInsertsAtTheCaretOfTheEditedCell) {
  Load({{"cafe", "a small restaurant"}});
  Show();
  wl.WLTableClickCell(1, 1);
  QWidget* editor = EditCell(1, 1);
  ASSERT_NE(editor, nullptr);
  // Home and two Rights put the caret after "ca".
  QTest::keyClick(editor, Qt::Key_Home);
  QTest::keyClick(editor, Qt::Key_Right);
  QTest::keyClick(editor, Qt::Key_Right);
  dialogs->RunDialog([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Click Character to Insert");
    auto* button = d.findChild<QToolButton*>("SpeedButton20");
    EXPECT_EQ(button->text(), QString::fromUtf8("\xc3\xa9"));
    button->click();
    return d.result();
  });
  wl.ForeignWLBtnClick();
  // The character goes in at the caret, not at the end, and the caret moves past it to 3.
  EXPECT_EQ(wl.Cell(1, 1), QString::fromUtf8("ca\xc3\xa9" "fe"));
  EXPECT_EQ(GridEditorSelStart(wl.WLTable), 3);
  // The remembered cell is kept for further inserts.
  EXPECT_TRUE(wl.WLCellPicked);
}

// Typing moves the editor on with Tab; a click into the open editor is the
// cell the teacher means, though the grid never sees that click.
TEST_F(WordListManipulationTest, PaletteInsertsIntoTheEditorClickedLast) {
  Load({{"cafe", "a small restaurant"}, {"ros", ""}});
  Show();
  // The remembered cell is the first clue, but the editor clicked is that of the second word.
  wl.WLTableClickCell(1, 2);
  QWidget* editor = EditCell(2, 1);
  ASSERT_NE(editor, nullptr);
  QTest::mouseClick(editor, Qt::LeftButton);
  QTest::keyClick(editor, Qt::Key_End);
  PickFromPalette("SpeedButton20");  // é
  EXPECT_EQ(wl.Cell(2, 1), QString::fromUtf8("ros\xc3\xa9"));
  // The remembered clue is untouched.
  EXPECT_EQ(wl.Cell(1, 2), "a small restaurant");
}

TEST_F(WordListManipulationTest, PaletteAppendsToACellThatIsNotEdited) {
  Load({{"cafe", ""}});
  wl.WLTableClickCell(1, 2);
  PickFromPalette("SpeedButton90");  // the last of row 9: (R)
  // A second palette run is cancelled, so only the first character is added and LangCharCode stays
  // 0.
  dialogs->RunDialog([](QDialog& d) {
    static_cast<TLangForm&>(d).CancelBtn->click();
    return d.result();
  });
  wl.ForeignWLBtnClick();
  // With no editor open, the character is appended to the empty clue.
  EXPECT_EQ(wl.Cell(1, 2), QString::fromUtf8("\xc2\xae"));
  EXPECT_EQ(LangCharCode, 0);
}

TEST_F(WordListManipulationTest, PaletteNeedsAnEntryCellRemembered) {
  Load({{"cafe", ""}});
  wl.WLCellPicked = true;  // the grid lost the focus, but only the title row was chosen
  dialogs->ExpectNotice();
  wl.ForeignWLBtnClick();
  // A picked flag alone or an entry row alone is not enough; each case gives the same notice and
  // inserts nothing.
  wl.WLCellPicked = false;
  wl.WLCellRow = 1;
  dialogs->ExpectNotice();
  wl.ForeignWLBtnClick();
  EXPECT_EQ(dialogs->Texts(Kind::Notice),
            (QStringList{"Table position to insert character not selected.",
                         "Table position to insert character not selected."}));
  // The title row keeps its text.
  EXPECT_EQ(wl.Cell(0, 1), "Word");
}

TEST_F(WordListManipulationTest, PaletteButtonsSitInTheirRowsAndColumns) {
  // The palette opens at the saved left and top.
  FLangLeft = 120;
  FLangTop = 80;
  TLangForm palette;
  EXPECT_EQ(palette.pos(), QPoint(120, 80));
  struct Place {
    int number, code, left, top;
  };
  // Button n is SpeedButtons[n-1], 21 pixels square, and its tag holds the code listed; rows are
  // 20 pixels apart, and left 189 is nine widths of 21 from the edge.
  const Place places[] = {{1, 192, 0, 0},    {2, 224, 0, 20},   {21, 202, 0, 40},
                          {20, 233, 189, 20}, {62, 254, 0, 140}, {81, 179, 0, 160},
                          {90, 174, 189, 160}};
  for (const Place& p : places) {
    SCOPED_TRACE(p.number);
    const QToolButton* button = palette.SpeedButtons[p.number - 1];
    EXPECT_EQ(button->objectName(), QString("SpeedButton%1").arg(p.number));
    EXPECT_EQ(button->property("tag").toInt(), p.code);
    EXPECT_EQ(button->geometry(), QRect(p.left, p.top, 21, 21));
  }
  // Cancel sits one row step below the last button row, at 160 plus 20.
  EXPECT_EQ(palette.CancelBtn->geometry(), QRect(105, 180, 106, 21));
  EXPECT_EQ(FLangBtnSize, 1);
}

// Whether a dialog's title is whole: beside the icon and the three buttons
// a window manager may draw on it, its title bar has room for `title` in
// bold.
void ExpectTitleBarHolds(const QWidget& dialog, const QString& title) {
  // The title bar is described as a window manager would draw it with icon, minimize, maximize and
  // close, across the dialog's full width.
  QStyleOptionTitleBar bar;
  bar.initFrom(&dialog);
  bar.text = dialog.windowTitle();
  bar.titleBarFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  bar.rect = QRect(0, 0, dialog.width(),
                   dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &dialog));
  // The style's label rectangle is the room left for the title text.
  const QRect label = dialog.style()->subControlRect(QStyle::CC_TitleBar, &bar,
                                                     QStyle::SC_TitleBarLabel, &dialog);
  QFont bold = dialog.font();
  bold.setBold(true);
  EXPECT_EQ(dialog.windowTitle(), title);
  EXPECT_GE(label.width(), QFontMetrics(bold).horizontalAdvance(title)) << title.toStdString();
}

// The palette's title is not cut; every button of the palette is still
// whole inside it.
TEST_F(WordListManipulationTest, PaletteIsWideEnoughForItsTitle) {
  TLangForm palette;
  ExpectTitleBarHolds(palette, "Click Character to Insert");
  // Each button, Cancel included, must lie wholly inside the palette.
  std::vector<QWidget*> buttons(palette.SpeedButtons.begin(), palette.SpeedButtons.end());
  buttons.push_back(palette.CancelBtn);
  for (const QWidget* button : buttons)
    EXPECT_TRUE(palette.rect().contains(QRect(button->mapTo(&palette, QPoint()), button->size())))
        << button->objectName().toStdString();
}

// Nor is the manipulation dialog's, shown as the command shows it; its
// choices and buttons stay inside it.
TEST_F(WordListManipulationTest, ManipulationDialogIsWideEnoughForItsTitle) {
  dialogs->RunDialog([](QDialog& d) {
    // Shown first, so that its layout has sized it as the command shows it.
    d.show();
    ExpectTitleBarHolds(d, "Manipulate Word List");
    for (const QWidget* child : d.findChildren<QWidget*>())
      EXPECT_TRUE(d.rect().contains(QRect(child->mapTo(&d, QPoint()), child->size())))
          << child->metaObject()->className();
    // Rejected, so the command goes no further with the list.
    return int(QDialog::Rejected);
  });
  wl.ManipulateWLBtnClick();
  EXPECT_TRUE(dialogs->AllAnswered());
}

}  // namespace
}  // namespace lexivane::test
