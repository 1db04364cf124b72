// What the teacher types into a grid goes into the cell that is current,
// however quickly the keys follow the click, in the word list grid and in
// the instructions grid alike; no typed letter moves to another row.
#include <QAction>
#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/globals.h"
#include "mainwindow/settings/settings_pages.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

// How the cell that is already current is opened before the keys come.
enum class Opening { Click, DoubleClick, F2 };

struct TypingCase {
  const char* grid;  // the grid's object name
  int row;           // the grid's own row and column
  int col;
  Opening opening;
  const char* typed;
};

void PrintTo(const TypingCase& c, std::ostream* out) {
  const char* openings[] = {"click", "double-click", "F2"};
  *out << c.grid << " row " << c.row << " column " << c.col << ", "
       << openings[static_cast<int>(c.opening)] << ", \"" << c.typed << '"';
}

const std::vector<std::pair<std::string, std::string>> kFarm = {
    {"cow", "moos"},   {"horse", "neighs"}, {"sheep", "baas"}, {"goat", "bleats"},
    {"duck", "quacks"}, {"hen", "clucks"},   {"pig", "oinks"}};

std::vector<std::string> Texts(const QTableWidget* grid) {
  std::vector<std::string> texts;
  for (int row = 0; row < grid->rowCount(); ++row)
    for (int col = 0; col < grid->columnCount(); ++col) {
      const QTableWidgetItem* item = grid->item(row, col);
      texts.push_back(item != nullptr ? item->text().toStdString() : std::string());
    }
  return texts;
}

// Each key goes where the keyboard's would: to the widget with the focus
// at that moment, with no pause for timers between them.
void TypeAtOnce(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
}

// The window with a farm list in the word list grid and the default texts
// in the instructions grid.
class GridsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WLWordList = {""};
    WLClueList = {""};
    for (const auto& [word, clue] : kFarm) {
      WLWordList.push_back(word);
      WLClueList.push_back(clue);
    }
    WLTopic = "Farm";
    WLWordCount = static_cast<int>(kFarm.size());
    WLModified = 0;
    form.WordList->WordListToGrid();
    form.Settings->InstructionsToGrid();
  }

  // Shows the grid's page in the active window.
  QTableWidget* ShowGrid(const char* name) {
    const bool wordList = QString(name) == "WLTable";
    MenuEntry(form, wordList ? "EditWordList1" : "Instructions1")->trigger();
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return WindowPart<QTableWidget>(form, name);
  }

  static QPoint CellCentre(QTableWidget* grid, int row, int col) {
    return grid->visualRect(grid->model()->index(row, col)).center();
  }

  ScriptedDialogsScope dialogs;
  TMainForm form;
};

class GridTypingTest : public GridsTest, public ::testing::WithParamInterface<TypingCase> {
 protected:
  static void Open(QTableWidget* grid, QPoint at, Opening opening) {
    QWidget* cells = grid->viewport();
    switch (opening) {
      case Opening::Click:
        QTest::mouseClick(cells, Qt::LeftButton, {}, at);
        break;
      case Opening::DoubleClick:
        QTest::mouseClick(cells, Qt::LeftButton, {}, at);
        QTest::mouseDClick(cells, Qt::LeftButton, {}, at);
        QTest::mouseRelease(cells, Qt::LeftButton, {}, at);
        break;
      case Opening::F2:
        QTest::keyClick(grid, Qt::Key_F2);
        break;
    }
  }
};

TEST_P(GridTypingTest, KeysTypedAtOnceGoIntoTheCurrentCellOnly) {
  const TypingCase& c = GetParam();
  QTableWidget* grid = ShowGrid(c.grid);
  const QPoint at = CellCentre(grid, c.row, c.col);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);  // now the current cell
  std::vector<std::string> expected = Texts(grid);
  expected.at(static_cast<std::size_t>(c.row * grid->columnCount() + c.col)) = c.typed;

  Open(grid, at, c.opening);
  TypeAtOnce(c.typed);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();  // the editor hands its text over once Enter is done

  EXPECT_EQ(Texts(grid), expected);
  EXPECT_EQ(grid->currentRow(), c.row);
}

INSTANTIATE_TEST_SUITE_P(
    BothGrids, GridTypingTest,
    ::testing::Values(TypingCase{"WLTable", 6, 1, Opening::Click, "chick"},
                      TypingCase{"WLTable", 2, 2, Opening::Click, "baa baa"},
                      TypingCase{"WLTable", 6, 1, Opening::DoubleClick, "chick"},
                      TypingCase{"WLTable", 3, 1, Opening::F2, "kid"},
                      TypingCase{"InstTable", 1, 2, Opening::Click, "Don't guess"},
                      TypingCase{"InstTable", 8, 2, Opening::DoubleClick, "Fill the grid"},
                      TypingCase{"InstTable", 5, 2, Opening::F2, "Across:"}));

// A letter typed on a cell that takes no text goes nowhere: it does not
// look for a row that starts with it.
TEST_F(GridsTest, ALetterTypedOnATitleMovesNothing) {
  QTableWidget* grid = ShowGrid("InstTable");
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 1, 1));
  const std::vector<std::string> before = Texts(grid);
  TypeAtOnce("Dc");
  EXPECT_EQ(grid->currentRow(), 1);
  EXPECT_EQ(grid->currentColumn(), 1);
  EXPECT_EQ(Texts(grid), before);
}

// After New the first word cell is current; what is typed into it at once
// is the list's first entry on disk.
TEST_F(GridsTest, AWordTypedAtOnceAfterNewIsSaved) {
  QTableWidget* grid = ShowGrid("WLTable");
  MenuEntry(form, "NewWordList1")->trigger();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 0, 1));
  TypeAtOnce("cow");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  TypeAtOnce("moos");
  const std::filesystem::path saved = TempHome() / "new.wlc";
  dialogs->ChooseSave(QString::fromStdString(saved.string()));
  MenuEntry(form, "Save1")->trigger();
  std::ifstream in(saved, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(bytes.find("\r\ncow,moos\r\n"), std::string::npos) << bytes;
}

}  // namespace
}  // namespace lexivane::test
