/*
 * Exercises editing on the word list grid: typed edits, copy, cut and paste of cell rectangles,
 * find and replace, and how each is undone. Every test loads four entries with the grid page
 * shown, then drives the page's button handlers or the form's menu entries. Answers for the
 * dialogs those commands open are queued beforehand, and the texts the dialogs showed are checked
 * afterwards. List rows count from 1 and grid rows from 0; column 1 holds the word and column 2
 * the clue.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QUndoStack>

#include "mainwindow/wordlist/find_replace_dialog.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

class WordListEditingTest : public WordListPageTest {
 protected:
  void SetUp() override {
    // The grid page is made current first, since the Edit menu acts only while the grid is shown.
    test::Pages(form, "MainPageControl")->setCurrentWidget(test::Page(form, "WLGridPage"));
    Load({{"cat", "a small pet"}, {"cow", "gives milk"}, {"ox", "pulls a cart"},
          {"hen", "lays eggs"}});
  }
  // Selects the rectangle of list rows top..bottom and columns left..right.
  void Select(int top, int left, int bottom, int right) {
    // Clearing first keeps an earlier selection from joining the rectangle, and the current cell
    // is set before the range so that the range is the selection left in place.
    wl.WLTable->clearSelection();
    wl.WLTable->setCurrentCell(top - 1, left);
    wl.WLTable->setRangeSelected(QTableWidgetSelectionRange(top - 1, left, bottom - 1, right),
                                 true);
  }
};

TEST_F(WordListEditingTest, UndoAndRedoATypedEdit) {
  Show();
  QTest::keyClicks(EditCell(2, 1), "calf");  // typing replaces the chosen text
  QTest::keyClick(wl.WLTableEditor->OpenEditor(), Qt::Key_Return);
  QApplication::processEvents();  // the editor commits after its key press
  EXPECT_EQ(Word(2), "calf");
  wl.UnDoWLBtnClick();
  EXPECT_EQ(Word(2), "cow");
  wl.ReDoWLBtnClick();
  EXPECT_EQ(Word(2), "calf");
}

// Copy writes one line per row, with cells split by a tab and every line, the last too, ended by a
// newline. Pasted at row 10, the three lines fill rows 10 to 12, and one undo empties all three.
TEST_F(WordListEditingTest, CopiedRectanglePastesElsewhereAndUndoesAsOneStep) {
  Select(1, 1, 3, 2);
  test::MenuEntry(form, "Copy1")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(),
            "cat\ta small pet\ncow\tgives milk\nox\tpulls a cart\n");
  Select(10, 1, 10, 1);
  wl.PasteBtnClick();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Word(10 + i), Word(1 + i));
    EXPECT_EQ(Clue(10 + i), Clue(1 + i));
  }
  wl.UnDoWLBtnClick();
  EXPECT_EQ(Word(10), "");
  EXPECT_EQ(Clue(12), "");
  wl.ReDoWLBtnClick();
  EXPECT_EQ(Clue(12), "pulls a cart");
}

// Only the word column is selected, so the clues of rows 2 and 3 stay.
TEST_F(WordListEditingTest, CutEmptiesTheCellsAndUndoBringsThemBack) {
  Select(2, 1, 3, 1);
  wl.CutBtnClick();
  EXPECT_EQ(QApplication::clipboard()->text(), "cow\nox\n");
  EXPECT_EQ(Word(2), "");
  EXPECT_EQ(Word(3), "");
  EXPECT_EQ(Clue(2), "gives milk");
  wl.UnDoWLBtnClick();
  EXPECT_EQ(Word(3), "ox");
}

// Each line ends in CR LF and holds a third field. Pasted at row 198, the five lines fill rows 198
// to 202, and the grid grows so that row 202 exists and is numbered. The third field adds no
// column.
TEST_F(WordListEditingTest, PastedLinesFillRowsAndTheGridGrowsForThem) {
  QString text;
  for (int i = 1; i <= 5; ++i) text += QString("w%1\tc%1\textra\r\n").arg(i);
  QApplication::clipboard()->setText(text);
  Select(198, 1, 198, 1);
  wl.PasteBtnClick();
  EXPECT_EQ(Word(198), "w1");
  EXPECT_EQ(Clue(202), "c5");
  EXPECT_EQ(wl.RowCount(), 203);
  EXPECT_EQ(wl.Cell(202, 0), "202");
  EXPECT_EQ(wl.WLTable->columnCount(), 3);
}

// The clipboard holds a character that Windows-1252 has no byte for, so the paste is refused with
// an error, the cell keeps its word and nothing goes on the undo stack.
TEST_F(WordListEditingTest, PasteRefusesWhatWindows1252CannotHold) {
  QApplication::clipboard()->setText(QString::fromUtf8("snow\xe2\x98\x83\tcold"));
  Select(1, 1, 1, 1);
  dialogs->ExpectError();
  test::MenuEntry(form, "Paste1")->trigger();
  EXPECT_EQ(Word(1), "cat");
  EXPECT_EQ(wl.WLTableUndoRedo->count(), 0);
}

TEST_F(WordListEditingTest, EditMenuActsOnlyWhileTheGridIsShown) {
  Select(1, 1, 1, 1);
  QApplication::clipboard()->setText("before");
  test::Pages(form, "MainPageControl")->setCurrentWidget(test::Page(form, "AboutPg"));
  test::MenuEntry(form, "Copy1")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

// The search starts at the word of row 1 and ignores case, since "L" finds lowercase letters.
// Reaching the end gives one notice and a text found nowhere gives another, so two notices are
// queued.
TEST_F(WordListEditingTest, FindGoesFromMatchToMatchThenSaysNoMore) {
  wl.WLTable->setCurrentCell(0, 1);
  dialogs->RunDialog([&](QDialog& d) {
    auto& find = static_cast<GridSearchDialog&>(d);
    EXPECT_EQ(find.windowTitle(), "Find text");
    find.FindEdit->setText("pet");
    find.FindNextBtn->click();
    EXPECT_EQ(wl.WLTable->currentRow(), 0);
    EXPECT_EQ(wl.WLTable->currentColumn(), 2);
    find.FindEdit->setText("L");
    find.FindNextBtn->click();  // "milk": the search goes on from "pet"
    EXPECT_EQ(wl.WLTable->currentRow(), 1);
    find.FindNextBtn->click();  // "pulls"
    find.FindNextBtn->click();
    find.FindNextBtn->click();  // "lays"
    EXPECT_EQ(wl.WLTable->currentRow(), 3);
    find.FindNextBtn->click();  // the end
    find.FindEdit->setText("zebra");
    find.FindNextBtn->click();
    return QDialog::Rejected;
  });
  dialogs->ExpectNotice();
  dialogs->ExpectNotice();
  wl.SearchWLBtnClick();
  EXPECT_EQ(dialogs->Texts(Kind::Notice),
            (QStringList{"No more occurences of text L", "Could not find text"}));
}

// The prompt box is ticked by default, so each match of "a " is asked about in turn, and the
// answers are used in the order queued. All the replacements made undo as one step.
TEST_F(WordListEditingTest, ReplaceAllAsksForEachOccurrenceAndUndoesAsOneStep) {
  dialogs->RunDialog([&](QDialog& d) {
    auto& replace = static_cast<GridSearchDialog&>(d);
    EXPECT_EQ(replace.windowTitle(), "Replace text");
    EXPECT_TRUE(replace.PromptCBox->isChecked());
    replace.FindEdit->setText("a ");
    replace.ReplaceEdit->setText("one ");
    replace.ReplaceAllBtn->click();
    return QDialog::Accepted;
  });
  dialogs->AnswerNo();   // "a small pet"
  dialogs->AnswerYes();  // "pulls a cart"
  wl.ReplaceWLBtnClick();
  EXPECT_EQ(dialogs->Texts(Kind::Question),
            (QStringList{"Replace this occurence ?", "Replace this occurence ?"}));
  EXPECT_EQ(Clue(1), "a small pet");
  EXPECT_EQ(Clue(3), "pulls one cart");
  wl.UnDoWLBtnClick();
  EXPECT_EQ(Clue(3), "pulls a cart");
}

// With match case on, the search starts at the word of row 2. After "cow" becomes "coow", the next
// find lands on "ox", not on the letters just inserted.
TEST_F(WordListEditingTest, ReplaceChangesTheFoundOccurrenceAndMovesOn) {
  dialogs->RunDialog([&](QDialog& d) {
    auto& replace = static_cast<GridSearchDialog&>(d);
    replace.FindEdit->setText("o");
    replace.ReplaceEdit->setText("oo");
    replace.MatchCaseCBox->setChecked(true);
    replace.ReplaceBtn->click();  // finds "cow"
    replace.ReplaceBtn->click();  // "coow", finds "ox"
    replace.ReplaceBtn->click();  // "oox", then the end
    return QDialog::Accepted;
  });
  dialogs->ExpectNotice();
  wl.WLTable->setCurrentCell(1, 1);
  wl.ReplaceWLBtnClick();
  EXPECT_EQ(Word(2), "coow");
  EXPECT_EQ(Word(3), "oox");
  EXPECT_EQ(dialogs->Texts(Kind::Notice), QStringList{"No more occurences of text o"});
}

// With WLWordCount at 0 the four commands do nothing, even with a typed cell and an entry on the
// undo stack: the stack's index stays at 1 and no dialog is shown.
TEST_F(WordListEditingTest, FindReplaceUndoAndRedoDoNothingWithoutEntries) {
  wl.SetCell(1, 1, "typed");
  WLWordCount = 0;
  wl.WLTableUndoRedo->push(new QUndoCommand);
  wl.SearchWLBtnClick();
  wl.ReplaceWLBtnClick();
  wl.UnDoWLBtnClick();
  wl.ReDoWLBtnClick();
  EXPECT_EQ(wl.WLTableUndoRedo->index(), 1);
  EXPECT_TRUE(dialogs->Log().empty());
}

}  // namespace
}  // namespace lexivane::test
