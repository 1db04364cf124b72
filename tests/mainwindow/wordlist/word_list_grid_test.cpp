/*
 * Tests how the word list page moves text between its grid and the shared word list globals. Each
 * test loads entries through the fixture and edits cells with SetCell or a real cell editor. It
 * then calls GridToWordList or a page command and checks WLWordList, WLClueList, WLWordCount and
 * the WLModified code. Index 0 of the shared lists holds an empty placeholder, so entry n sits at
 * index n. Cell counts the title as row 0, while the table's own row n-1 is list row n. Dialog
 * answers are scripted before each command, and their texts are read back afterwards.
 */
#include <QLineEdit>
#include <QStackedWidget>
#include <QUndoStack>

#include <functional>

#include "mainwindow/widgets/grid_cell_delegate.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

class WordListGridTest : public WordListPageTest {};

const Entries kThree = {{"cat", "a pet"}, {"cow", "says moo"}, {"ox", "pulls carts"}};

struct CommitCase {
  const char* name;
  int codeBefore;
  std::function<void(WordListArea&)> edit;
  int code;
};

// Each case starts from a fresh Load with WLModified set to codeBefore. A commit that finds no
// change leaves that code as it was (0 or 9). A found change sets the listed code: 4 for a clue
// alone, 2 for a topic with a deleted row, and 3 once extra information is added too.
TEST_F(WordListGridTest, CommitSetsTheCodeOfTheLastKindOfChange) {
  const CommitCase cases[] = {
      {"unchanged after a save", 0, [](WordListArea&) {}, 0},
      {"unchanged after a manipulation", 9, [](WordListArea&) {}, 9},
      {"a clue changed", 0, [](WordListArea& wl) { wl.SetCell(2, 2, "moos"); }, 4},
      {"topic and a deleted row", 0,
       [](WordListArea& wl) {
         wl.EdtWLTopic->setText("Farm");
         // An emptied word deletes its row at the commit, as the next test shows.
         wl.SetCell(2, 1, "");
       },
       2},
      {"topic, deleted row and extra information", 0,
       [](WordListArea& wl) {
         wl.EdtWLTopic->setText("Farm");
         wl.SetCell(2, 1, "");
         wl.EdtWLInfo->setText("more");
       },
       3},
  };
  for (const CommitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load(kThree);
    WLModified = c.codeBefore;
    c.edit(wl);
    wl.GridToWordList();
    EXPECT_EQ(WLModified, c.code);
  }
}

TEST_F(WordListGridTest, CommitDropsRowsWithoutAWordAndKeepsBlankWords) {
  Load(kThree);
  wl.SetCell(1, 1, "");   // its clue goes too
  wl.SetCell(3, 1, "  ");  // a blank word stays an entry
  // Row 5 lies below the three entries and the empty row 4; the commit skips row 4 and trims " hen
  // " to "hen", which becomes the third entry.
  wl.SetCell(5, 1, " hen ");
  wl.GridToWordList();
  // The blank word of row 3 is stored trimmed to an empty string but still counts, so WLWordCount
  // is 3; the grid is then rewritten with the entries closed up.
  EXPECT_EQ(WLWordList, (StringList{"", "cow", "", "hen"}));
  EXPECT_EQ(WLClueList, (StringList{"", "says moo", "pulls carts", ""}));
  EXPECT_EQ(WLWordCount, 3);
  EXPECT_EQ(Word(1), "cow");
  EXPECT_EQ(Word(3), "hen");
}

TEST_F(WordListGridTest, EmptyingEveryWordReportsACountChangeButKeepsTheList) {
  Load(kThree);
  for (int row = 1; row <= 3; ++row) wl.SetCell(row, 1, "");
  wl.GridToWordList();
  // With no word left the commit reports code 1, yet the old entries stay in the shared lists.
  EXPECT_EQ(WLModified, 1);
  EXPECT_EQ(WLWordList, (StringList{"", "cat", "cow", "ox"}));
}

TEST_F(WordListGridTest, NothingLoadedOrTypedCommitsNothing) {
  // No Load ran, so the shared lists are empty; the commit resets a stale code to 0 and adds no
  // placeholder.
  WLModified = 4;
  wl.GridToWordList();
  EXPECT_EQ(WLModified, 0);
  EXPECT_TRUE(WLWordList.empty());
}

TEST_F(WordListGridTest, RowRuleKeepsRoomBelowTheEntries) {
  // Pairs of entry count and grid rows, title row included. Below 200 entries the grid has 201
  // rows, the title and 200 entry rows. From 200 on it has the entries plus 11, e.g. 250 entries
  // give 261 rows with 10 empty rows below them.
  const std::pair<int, int> rule[] = {{3, 201}, {199, 201}, {200, 211}, {250, 261}};
  for (const auto& [entries, rows] : rule) {
    SCOPED_TRACE(entries);
    LoadNumbered(entries);
    EXPECT_EQ(wl.RowCount(), rows);
    EXPECT_EQ(Word(entries), "word" + std::to_string(entries));
    // The number column numbers every row, the last one included.
    EXPECT_EQ(wl.Cell(rows - 1, 0), QString::number(rows - 1));
  }
}

// The widths were made for a narrower face than the desktop's.
TEST_F(WordListGridTest, FiveDigitCountsShowWholeInTheNumberColumnAndTheStatusPane) {
  form.FormActivate();
  Show();  // the numbers measured are those in view
  LoadNumbered(12345);
  SavedWLName1.clear();  // no other list's words being added
  form.UpdateStatusBar();
  QTableWidget* grid = wl.WLTable;
  grid->scrollToBottom();
  // Fails early unless the bottom row is numbered and in view before its width is measured.
  ASSERT_EQ(wl.Cell(12345, 0), "12345");
  const int width = grid->columnWidth(0);
  grid->resizeColumnToContents(0);  // the width the numbers in view need
  // A needed width above the set width would cut the five digits.
  EXPECT_LE(grid->columnWidth(0), width);
  ASSERT_EQ(test::Pane(form, "StatusJ")->text(), "12345 Words Available");
  // The pane's preferred width must fit inside its actual width, so the whole count text shows.
  EXPECT_LE(test::Pane(form, "StatusJ")->sizeHint().width(), test::Pane(form, "StatusJ")->width());
}

TEST_F(WordListGridTest, DeleteClosesUpTheRowsAndLosesNothingElse) {
  LoadNumbered(250);
  wl.WLTableClickCell(100, 1);
  dialogs->AnswerYes();
  wl.DeleteWLBtnClick();
  EXPECT_EQ(dialogs->Texts(Kind::Question),
            QStringList{"Delete selected word and clue from list?\n\nword100 - clue100"});
  EXPECT_EQ(WLWordCount, 249);
  // 249 entries plus 11 gives 260 rows, so the delete rebuilds the grid by the row rule.
  EXPECT_EQ(wl.RowCount(), 260);
  EXPECT_EQ(Word(100), "word101");
  EXPECT_EQ(WLWordList.size(), 251u) << "the shared list waits for the next commit";
  wl.GridToWordList();
  EXPECT_EQ(WLModified, 1);
  // After the commit the lists hold the placeholder plus 249 entries; word100 is gone and every
  // later entry sits one index lower.
  ASSERT_EQ(WLWordList.size(), 250u);
  EXPECT_EQ(WLWordList[99], "word99");
  EXPECT_EQ(WLWordList[100], "word101");
  EXPECT_EQ(WLClueList[249], "clue250");
}

// Undo takes back cell edits by row; once entries have moved up, an earlier
// edit must not come back over the entry that now holds its row.
TEST_F(WordListGridTest, UndoAfterEntriesMovedUpChangesNoEntry) {
  const Entries four = {{"cat", "a pet"}, {"cow", "says moo"}, {"ox", "pulls carts"},
                        {"hen", "lays eggs"}};
  Show();
  // Typing replaces the cell's text, which the open editor has chosen.
  const auto edit = [this](int row, int col, const QString& text) {
    QWidget* editor = EditCell(row, col);
    // Backspace clears the text the editor has chosen, since typing an empty string would leave it
    // in place.
    if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor commits after its key press
  };
  const std::function<void()> moves[] = {
      [this] {  // Delete of the first entry
        wl.WLTableClickCell(1, 1);
        dialogs->AnswerYes();
        wl.DeleteWLBtnClick();
      },
      [&edit, this] {  // a word emptied, then the list committed
        edit(1, 1, "");
        wl.GridToWordList();
      }};
  for (const auto& move : moves) {
    Load(four);
    edit(3, 1, "oxen");
    move();
    // Either move shifts every entry up one, so the edited "oxen" now sits in row 2 and "hen" in
    // row 3.
    ASSERT_EQ(Word(2), "oxen");
    ASSERT_EQ(Word(3), "hen");
    // Two undos take back whatever the history still holds; none may put "ox" back into row 3, now
    // hen's row, or bring back the removed "cat".
    wl.UnDoWLBtnClick();
    wl.UnDoWLBtnClick();
    EXPECT_EQ(Word(1), "cow");
    EXPECT_EQ(Word(2), "oxen");
    EXPECT_EQ(Word(3), "hen");
    EXPECT_EQ(Clue(3), "lays eggs");
  }
}

TEST_F(WordListGridTest, DeleteAnsweredNoOrWithoutAChosenRowDeletesNothing) {
  Load(kThree);
  wl.DeleteWLBtnClick();  // the remembered row is still the title row
  // With no entry row chosen the command only beeps, and the title row keeps its text.
  EXPECT_EQ(dialogs->beeps, 1);
  EXPECT_EQ(wl.Cell(0, 1), "Word");
  wl.WLTableClickCell(2, 1);
  // Answered No, so row 2 keeps its entry and the count stays 3.
  dialogs->AnswerNo();
  wl.DeleteWLBtnClick();
  EXPECT_EQ(Word(2), "cow");
  EXPECT_EQ(WLWordCount, 3);
}

TEST_F(WordListGridTest, DeletingTheOnlyEntryLeavesAnEmptyGrid) {
  Load({{"cat", "a pet"}});
  wl.WLTableClickCell(1, 2);
  dialogs->AnswerYes();
  wl.DeleteWLBtnClick();
  EXPECT_EQ(WLWordCount, 0);
  EXPECT_EQ(Word(1), "");
  // As after any delete, the shared list waits for a commit, so it still holds the placeholder and
  // the deleted entry.
  EXPECT_EQ(WLWordList.size(), 2u);
}

TEST_F(WordListGridTest, OverLongTextsAreReportedAndKept) {
  // 31 and 121 characters are one over the limits the error texts name, 30 and 120.
  const std::string word(31, 'w');
  const std::string clue(121, 'c');
  Load({{"cat", "a pet"}});
  wl.SetCell(2, 1, QString::fromStdString(word));
  wl.SetCell(2, 2, QString::fromStdString(clue));
  // One error is queued for the word and one for the clue, in the order the commit reports them.
  dialogs->ExpectError();
  dialogs->ExpectError();
  wl.GridToWordList();
  EXPECT_EQ(dialogs->Texts(Kind::Error),
            (QStringList{QString::fromStdString(word + "\nMaximum word length is 30 characters"),
                         QString::fromStdString("121 Characters\n" + clue +
                                                "\nMaximum clue length is 120 characters")}));
  // The reported texts are still stored whole.
  EXPECT_EQ(WLWordList.at(2), word);
  EXPECT_EQ(WLClueList.at(2), clue);
}

TEST_F(WordListGridTest, EditorRefusesTheCharacterBeyondTheColumnLimit) {
  Show();
  // Columns paired with the editor's character limits: 30 for a word and 150 for a clue, which is
  // above the 120 the commit reports.
  const std::pair<int, int> limits[] = {{1, 30}, {2, 150}};
  for (const auto& [col, limit] : limits) {
    auto* editor = qobject_cast<QLineEdit*>(EditCell(1, col));
    ASSERT_NE(editor, nullptr);
    // One character more than the limit is typed; the editor refuses the last one.
    QTest::keyClicks(editor, QString(limit + 1, u'a'));
    EXPECT_EQ(editor->text().size(), limit);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor commits after its key press
    EXPECT_EQ(wl.Cell(1, col).size(), limit);
  }
}

TEST_F(WordListGridTest, EditorRefusesACharacterWindows1252CannotHold) {
  Show();
  auto* editor = qobject_cast<QLineEdit*>(EditCell(1, 1));
  ASSERT_NE(editor, nullptr);
  Type(editor, QString::fromUtf8("caf\xc3\xa9\xe2\x82\xac\xc4\x81"));  // ...euro sign, a-macron
  EXPECT_EQ(editor->text(), QString::fromUtf8("caf\xc3\xa9\xe2\x82\xac"));
  dialogs->ExpectError();
  // The refusal's error shows only once events are processed, so its expectation is queued first.
  QApplication::processEvents();
  ASSERT_EQ(dialogs->Texts(Kind::Error).size(), 1);
  // The error names the refused character.
  EXPECT_TRUE(dialogs->Texts(Kind::Error)[0].contains(QString::fromUtf8("\xc4\x81")));
  // CellTextRefusal returns the reason a text cannot go into a cell; a line break is refused.
  EXPECT_TRUE(CellTextRefusal("two\nlines").contains("line break"));
}

TEST_F(WordListGridTest, TopicBoxesRefuseWhatTheListCannotHold) {
  Show();
  wl.EdtWLTopic->setFocus();
  Type(wl.EdtWLTopic, QString::fromUtf8("Zo\xc3\xab\xe2\x98\x83"));  // Zoe, a snowman
  // The snowman is dropped, and only the text before it stays.
  EXPECT_EQ(wl.EdtWLTopic->text(), QString::fromUtf8("Zo\xc3\xab"));
  dialogs->ExpectError();
  QApplication::processEvents();
}

TEST_F(WordListGridTest, TabMovesBetweenTheTextCellsOnly) {
  Load(kThree);
  Show();
  wl.WLTable->setFocus();
  // Starts in the word column of the first entry row.
  wl.WLTable->setCurrentCell(0, 1);
  QTest::keyClick(wl.WLTable, Qt::Key_Tab);
  // Tab goes from word to clue, then wraps to the next row's word, so the number column 0 is never
  // reached.
  EXPECT_EQ(wl.WLTable->currentColumn(), 2);
  QTest::keyClick(wl.WLTable, Qt::Key_Tab);
  EXPECT_EQ(wl.WLTable->currentRow(), 1);
  EXPECT_EQ(wl.WLTable->currentColumn(), 1);
}

TEST_F(WordListGridTest, ClickingACellRemembersIt) {
  Load(kThree);
  Show();
  EXPECT_FALSE(wl.WLCellPicked);
  // Table row 1 is list row 2, so a click on its clue cell is remembered as row 2, column 2.
  const QRect cell = wl.WLTable->visualRect(wl.WLTable->model()->index(1, 2));
  QTest::mouseClick(wl.WLTable->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(wl.WLCellRow, 2);
  EXPECT_EQ(wl.WLCellCol, 2);
  EXPECT_TRUE(wl.WLCellPicked);
}

TEST_F(WordListGridTest, FocusLeavingThePageForAnotherPageCommits) {
  Load(kThree);
  // The grid page must be current so that the focus leaving it counts as leaving the page.
  test::Pages(form, "MainPageControl")->setCurrentWidget(test::Page(form, "WLGridPage"));
  Show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  wl.WLTable->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(wl.WLTable->hasFocus());
  wl.SetCell(1, 1, "kitten");
  // Leaving asks about the unsaved changes; No keeps them without saving.
  dialogs->AnswerNo();
  // This menu entry takes the focus off the page, which commits the typed word.
  test::MenuEntry(form, "About1")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(WLWordList.at(1), "kitten");
  EXPECT_FALSE(wl.WLCellPicked) << "forgotten as the page is left";
  // Edit menu entries are disabled once the page is left.
  EXPECT_FALSE(test::MenuEntry(form, "Cut1")->isEnabled());
}

TEST_F(WordListGridTest, LeavingThePageCommitsAndAsksAboutChanges) {
  Load(kThree);
  wl.WLTableClickCell(1, 1);
  wl.SetCell(1, 1, "kitten");
  dialogs->AnswerNo();
  // The exit handler is called directly, doing what losing the focus does in the previous test.
  wl.WLGridPageExit();
  EXPECT_EQ(WLWordList.at(1), "kitten");
  EXPECT_GT(WLModified, 0) << "not saved, so still changed";
  EXPECT_FALSE(wl.WLCellPicked);
  EXPECT_FALSE(test::MenuEntry(form, "Copy1")->isEnabled());
  // Entering the page again enables the edit entries.
  wl.WLGridPageEnter();
  EXPECT_TRUE(test::MenuEntry(form, "Paste1")->isEnabled());
}

}  // namespace
}  // namespace lexivane::test
