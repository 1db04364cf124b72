/*
 * Tests that the puzzle page's output commands refuse to act when no puzzle can be acted on. Each
 * row of kOutputCommands clicks one button of TMainForm's puzzle page. NothingShownTest runs every
 * row on a start page that shows a remembered kind's options but no puzzle. NoWordFitsTest runs
 * every row after a crossword build in which no word fits. Each command must give exactly one
 * notice and write no file; the dialogs must be told to expect that notice before the command
 * fires.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QClipboard>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "data/settings.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "tests/mainwindow/output/output_fixture.h"
#include "tests/mainwindow/puzzle/puzzle_page_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

using Kind = ScriptedDialogs::Kind;

const char kNothingShown[] = "No puzzle is shown. Choose one from the Puzzles menu first.";
const char kNoWordFits[] = "No word of the list fits the grid.";

// A command of the puzzle page that needs a puzzle to act on.
struct OutputCommand {
  const char* name;
  std::function<void(TMainForm&)> fire;
};

void PrintTo(const OutputCommand& row, std::ostream* out) { *out << row.name; }

// Both suites run this one table, so a command added here is checked in both empty states.
const OutputCommand kOutputCommands[] = {
    {"Print", [](TMainForm& f) { f.Puz->ProgPrnSingleBtn->click(); }},
    {"MultipleForms", [](TMainForm& f) { f.Puz->ProgPrnMultiBtn->click(); }},
    {"Save", [](TMainForm& f) { f.Puz->ProgSaveActBtn->click(); }},
    {"CopyPicture", [](TMainForm& f) { f.Puz->ProgCopyBmpBtn->click(); }},
    {"CopyText", [](TMainForm& f) { f.Puz->ProgCopyTxtBtn->click(); }},
};

// Combine pairs two kinds with five commands, giving ten cases.
class NothingShownTest : public OutputTest,
                         public ::testing::WithParamInterface<std::tuple<int, OutputCommand>> {
 protected:
  // An earlier export that a refused Save must leave whole.
  void WriteEarlierExport() {
    // It is named like a crossword export of the "farm" list, so a Save that wrote anyway would
    // change these bytes or add a file beside them.
    QFile earlier(Path("farm-CP.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
  }

  // An export that cannot be opened reads as empty, so a deleted file fails the comparison with
  // "earlier".
  QByteArray EarlierExport() const {
    QFile earlier(Path("farm-CP.pdf"));
    return earlier.open(QIODevice::ReadOnly) ? earlier.readAll() : QByteArray();
  }
};

// The start page with a remembered list shows the last kind's options and
// no puzzle: nothing is printed, saved or copied, and the teacher is told.
TEST_P(NothingShownTest, StartPageRefusesWithTheCopyCommandsMessage) {
  const auto& [lastKind, command] = GetParam();
  WriteEarlierExport();
  // Seeded so that a copy command which ran would be seen replacing this text.
  QGuiApplication::clipboard()->setText("before");
  LoadFixtureList(form_, "farm");
  // ShowWithoutActivity takes its kind from FLastAct; the assertion confirms that kind is now
  // current even though no puzzle is built.
  FLastAct = lastKind;
  form_.Puzzle->ShowWithoutActivity();
  ASSERT_EQ(CurActivity, lastKind);

  dialogs_->ExpectNotice();
  command.fire(form_);

  EXPECT_EQ(dialogs_->Texts(Kind::Notice), QStringList{kNothingShown});
  // Only the earlier export remains: no PDF, picture or text file was added.
  EXPECT_EQ(Files(), QStringList{"farm-CP.pdf"});
  EXPECT_EQ(EarlierExport(), "earlier");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NothingShownTest,
    ::testing::Combine(::testing::Values(kActCrossword, kActSudoku),
                       ::testing::ValuesIn(kOutputCommands)),
    [](const auto& info) {
      // Case names join the kind and the command, as in "SudokuCopyText".
      return std::string(std::get<0>(info.param) == kActSudoku ? "Sudoku" : "Crossword") +
             std::get<1>(info.param).name;
    });

class NoWordFitsTest : public OutputTest {
 protected:
  // Two words longer than a 3 by 3 grid, built as a crossword.
  void BuildLongWordsOnASmallGrid() {
    WLName1 = "long";
    // Entry 0 of each list is empty, so the two words are entries 1 and 2.
    WLWordList = {"", "ELEPHANT", "CROCODILE"};
    WLClueList = {"", "Big and grey", "Long and green"};
    WLWordCount = 2;
    form_.WordList->WordListToGrid();
    WLModified = 0;
    // The words have 8 and 9 letters, so neither fits a 3 by 3 grid in either direction.
    CWPTotalCols = 3;
    CWPTotalRows = 3;
    dialogs_->ExpectNotice();
    test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  }
};

TEST_F(NoWordFitsTest, BuildSaysSoAndNothingIsWritten) {
  BuildLongWordsOnASmallGrid();
  EXPECT_EQ(dialogs_->Texts(Kind::Notice), QStringList{kNoWordFits});
  // "0 of 0" means the build produced no candidate layout.
  EXPECT_EQ(form_.Puzzle->Options().PuzFormCntLbl->text(), "0 of 0");

  for (const OutputCommand& command : kOutputCommands) {
    // Notices are counted first, so each command must add exactly one, and it must be the no-word
    // message, not the nothing-shown one.
    const qsizetype said = dialogs_->Texts(Kind::Notice).size();
    dialogs_->ExpectNotice();
    command.fire(form_);
    const QStringList notices = dialogs_->Texts(Kind::Notice);
    ASSERT_EQ(notices.size(), said + 1) << command.name;
    EXPECT_EQ(notices.last(), kNoWordFits) << command.name;
  }
  // After all five commands the folder is still empty.
  EXPECT_TRUE(Files().isEmpty());
}

}  // namespace
}  // namespace lexivane::test
