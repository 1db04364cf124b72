// Commands that act on the current cell act on the cell the grid shows as
// current, also when the keyboard moved there after a click elsewhere.
#include <QToolButton>

#include "tests/support/palette_choice.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"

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

}  // namespace
}  // namespace lexivane::test
