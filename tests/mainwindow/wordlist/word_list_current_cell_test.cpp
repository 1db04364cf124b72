// Commands that act on the current cell act on the cell the grid shows as
// current, also when the keyboard moved there after a click elsewhere.
#include <QToolButton>

#include <functional>
#include <utility>

#include "tests/support/palette_choice.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

class CurrentCellTest : public WordListPageTest {
 protected:
  void SetUp() override {
    Load({{"sheep", "baas"}, {"cow", "moos"}, {"horse", "neighs"}, {"donkey", "brays"},
          {"goat", "climbs"}});
    Show();
  }
  void ClickCell(int row, int col) {
    QTableWidget* grid = wl.WLTable;
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }
  void Press(Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(wl.WLTable, key);
  }
};

TEST_F(CurrentCellTest, DeleteTakesTheRowTheKeyboardMovedToAndNamesIt) {
  ClickCell(1, 1);
  Press(Qt::Key_Down, 3);
  dialogs->AnswerYes();
  QTest::mouseClick(wl.DeleteWLBtn, Qt::LeftButton);
  EXPECT_EQ(dialogs->Texts(Kind::Question),
            QStringList{"Delete selected word and clue from list?\n\ndonkey - brays"});
  EXPECT_EQ(Word(1), "sheep");
  EXPECT_EQ(Word(4), "goat");
  EXPECT_EQ(WLWordCount, 4);
}

TEST_F(CurrentCellTest, DeleteOfARowWithoutAWordAsksNothing) {
  ClickCell(1, 1);
  Press(Qt::Key_Down, 6);
  QTest::mouseClick(wl.DeleteWLBtn, Qt::LeftButton);
  EXPECT_EQ(dialogs->beeps, 1);
  EXPECT_EQ(WLWordCount, 5);
}

TEST_F(CurrentCellTest, ThePaletteInsertsIntoTheCellBeingEdited) {
  ClickCell(1, 1);
  Press(Qt::Key_Down, 2);
  Press(Qt::Key_Right);
  Press(Qt::Key_F2);  // edits the clue of row 3
  QWidget* editor = wl.WLTableEditor->OpenEditor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_End);
  dialogs->RunDialog([](QDialog& d) { return ChooseCharacter(d, 233); });
  QTest::mouseClick(wl.ForeignWLBtn, Qt::LeftButton);
  wl.GridToWordList();
  EXPECT_EQ(WLClueList.at(3), "neighs\xe9");
  EXPECT_EQ(WLWordList.at(1), "sheep");
}

// Back on the word list page after another page, the cell the grid shows
// as current is the one every command acts on: the palette inserts where
// Delete would delete.
TEST_F(CurrentCellTest, BackOnThePageThePaletteAndDeleteShareTheCurrentCell) {
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  MenuEntry(form, "EditWordList1")->trigger();
  ClickCell(3, 1);
  MenuEntry(form, "Preferences1")->trigger();
  MenuEntry(form, "EditWordList1")->trigger();

  dialogs->RunDialog([](QDialog& d) { return ChooseCharacter(d, 233); });
  QTest::mouseClick(wl.ForeignWLBtn, Qt::LeftButton);
  EXPECT_EQ(dialogs->Texts(Kind::Notice), QStringList{});
  EXPECT_EQ(Word(3), "horse\xc3\xa9");
  dialogs->AnswerNo();
  QTest::mouseClick(wl.DeleteWLBtn, Qt::LeftButton);
  EXPECT_EQ(dialogs->Texts(Kind::Question),
            QStringList{QString::fromUtf8("Delete selected word and clue from list?\n\nhors"
                                          "e\xc3\xa9 - neighs")});
}

// A list opened, begun or closed is shown from its first row with its first
// word cell current, wherever the teacher was working before.
TEST_F(CurrentCellTest, OpenNewAndCloseShowTheListFromRowOne) {
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Open",
       [this] {
         dialogs->ChooseOpen(Q(kFixtures / "five.wlc"));
         MenuEntry(form, "Open1")->trigger();
       }},
      {"New", [this] { MenuEntry(form, "NewWordList1")->trigger(); }},
      {"Close", [this] { MenuEntry(form, "Close1")->trigger(); }},
      {"Import",
       [this] {
         dialogs->ChooseOpen(Q(kFixtures / "import.csv"));
         MenuEntry(form, "Import1")->trigger();
       }}};
  QTableWidget* grid = wl.WLTable;
  Pages(form, "MainPageControl")->setCurrentWidget(Page(form, "WLGridPage"));
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    grid->scrollToItem(grid->item(179, 0));
    ClickCell(180, 2);
    ASSERT_EQ(wl.WLCellRow, 180);
    WLModified = 0;
    command();
    EXPECT_EQ(grid->rowAt(0), 0) << "the first row shown";
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_EQ(wl.WLCellRow, 1);
    EXPECT_EQ(wl.WLCellCol, 1);
  }
}

}  // namespace
}  // namespace lexivane::test
