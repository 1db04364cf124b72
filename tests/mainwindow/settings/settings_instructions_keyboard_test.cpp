// The character palette of the instructions page inserts into the cell the
// keyboard moved to, not the one clicked before.
#include <QTest>
#include <QToolButton>

#include "tests/support/palette_choice.h"
#include "tests/mainwindow/settings/settings_pages_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

class InstructionsKeyboardTest : public test::SettingsPagesTest {
 protected:
  // Fills the grid from InstList before each test.
  void SetUp() override { form.Settings->InstructionsToGrid(); }
};

TEST_F(InstructionsKeyboardTest, ThePaletteInsertsIntoTheCellTheKeyboardMovedTo) {
  test::ScriptedDialogsScope dialogs;
  // Queues one palette script that picks the character with code 241.
  dialogs->RunDialog([](QDialog& d) { return test::ChooseCharacter(d, 241); });
  ShowActive(test::MenuEntry(form, "Instructions1"));
  QTableWidget* grid = Inst().InstTable;
  InstCell(2)->setText("Ma");
  InstCell(4)->setText("Pi");
  // Row index 1 of column 2 is instruction cell 2; two Down keys then move to cell 4, so the
  // chosen character must be added to Pi while Ma is left alone.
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
