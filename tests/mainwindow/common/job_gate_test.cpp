/*
 * Tests that a command fired while a both-copies print job is running is refused with one error
 * box, and that the job and the puzzle page are left as they were. JobTest shows either the farm
 * crossword at its second candidate or a sudoku, both with both copies chosen. Its Print helper
 * queues a save name, clicks the single-print button and returns the PDF's page texts. Each
 * parameterized case first prints undisturbed to get reference pages, a PuzzleState snapshot and
 * the letter grid. It then prints again with RunAtPoint firing the row's command partway through,
 * and compares all of them.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "data/sudoku_file.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "tests/mainwindow/output/output_fixture.h"
#include "tests/mainwindow/puzzle/puzzle_page_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

using Kind = ScriptedDialogs::Kind;

// A command a teacher fires while a both-copies print job waits between
// the student copy and the teacher copy.
struct MidJobCommand {
  // Serves both as the instantiated test's name suffix and as the text PrintTo shows for the row.
  const char* name;
  // ShowPuzzle builds a sudoku only for kActSudoku; any other value gives the farm crossword.
  int activity;  // the puzzle being printed
  // Runs against the form partway through the second print, so it must act only through the form's
  // controls and menu entries.
  std::function<void(TMainForm&)> fire;
};

// Lets gtest print a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const MidJobCommand& row, std::ostream* out) { *out << row.name; }

PuzzleOptionsUi& Opt(TMainForm& form) { return form.Puzzle->Options(); }

// Gives one character per button in the order passed: 'x' if checked, '-' if not. With only the
// teacher button checked, {student, teacher, both} gives "-x-".
QString Checked(std::initializer_list<QRadioButton*> buttons) {
  QString shown;
  for (QRadioButton* button : buttons) shown += button->isChecked() ? "x" : "-";
  return shown;
}

// What the puzzle page holds and shows; a refused command changes none of it.
QStringList PuzzleState(TMainForm& form) {
  PuzzleOptionsUi& ui = Opt(form);
  // Mixes the stored globals with what the widgets, label, title and current page show, so a
  // command that changed only a value or only its control still makes the snapshot differ.
  return {
      QString("activity %1, before %2").arg(CurActivity).arg(PrevActivity),
      QString("candidate %1 of %2 at %3,%4")
          .arg(PuzCandIndex)
          .arg(PuzCandCount)
          .arg(CWPStartCol)
          .arg(CWPStartRow),
      QString("copies %1, level %2, size %3x%4, shrink %5")
          .arg(WhichForm)
          .arg(SudLevel)
          .arg(CWPTotalCols)
          .arg(CWPTotalRows)
          .arg(CWPOptimize),
      QString::fromStdString("sudoku " + SudPuzzleLine),
      "copy buttons " + Checked({ui.PuzStudentRB, ui.PuzTeacherRB, ui.PuzBothRB}) + " " +
          Checked({ui.SudStudentRB, ui.SudTeacherRB, ui.SudBothRB}),
      "level buttons " + Checked({ui.SudEasyRB, ui.SudMediumRB, ui.SudHardRB, ui.SudVeryHardRB}),
      QString("size boxes %1x%2, shrink box %3")
          .arg(ui.PuzTotalColumns->value())
          .arg(ui.PuzTotalRows->value())
          .arg(ui.PuzOptimizeCBox->isChecked()),
      ui.PuzFormCntLbl->text(),
      form.windowTitle(),
      test::Pages(form, "MainPageControl")->currentWidget() == test::Page(form, "PrintActPg")
          ? "puzzle page"
          : "another page",
  };
}

// Builds on OutputTest for dialogs_, Path and PdfPageTexts, and adds the puzzle setup that both
// test kinds here share.
class JobTest : public OutputTest {
 protected:
  // Candidate 2 of the farm crossword, or a sudoku, in both copies.
  void ShowPuzzle(int activity) {
    // Copies 3 gives the two-copy job that the gate cases interrupt. The level is reset so every
    // run starts from the same sudoku level.
    WhichForm = 3;
    SudLevel = 1;
    if (activity == kActSudoku) {
      test::MenuEntry(form_, "SudokuPuzzle1")->trigger();
      return;
    }
    LoadFixtureList(form_, "farm");
    test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
    // A failed ASSERT here returns only from ShowPuzzle. At least three candidates are needed so
    // that Next reaches 2 here, and 3 in the later test.
    ASSERT_GE(PuzCandCount, 3);
    // Moves to candidate 2, so both Previous and Next have a candidate to go to when fired
    // mid-job.
    Opt(form_).CwpNextBtn->click();
  }

  QStringList Print(const QString& name) {
    const QString file = Path(name);
    dialogs_->ChooseSave(file);
    form_.Puz->ProgPrnSingleBtn->click();
    return PdfPageTexts(file);
  }
};

class JobGateTest : public JobTest, public ::testing::WithParamInterface<MidJobCommand> {};

TEST_P(JobGateTest, ACommandFiredDuringAJobIsRefusedAndTheJobPrintsThePuzzleShown) {
  const MidJobCommand& command = GetParam();
  ShowPuzzle(command.activity);
  // The reference print has no interference. It must give two pages, one per copy.
  const QStringList alone = Print("alone.pdf");
  ASSERT_EQ(alone.size(), 2);
  const QStringList state = PuzzleState(form_);
  // Copied now so a command that rewrote the letters during the job would show as a difference.
  const TPuzGrid letters = PuzLetterGrid;

  // The lambda captures command by reference; that is fine because GetParam's row outlives the
  // click below.
  RunAtPoint(2, [this, &command] { command.fire(form_); });
  dialogs_->ChooseSave(Path("fired.pdf"));
  // Exactly one error box is queued: the refusal of the fired command.
  dialogs_->ExpectError();
  form_.Puz->ProgPrnSingleBtn->click();

  EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"A print job is already running."});
  // The interrupted job still prints exactly the pages the undisturbed print gave.
  EXPECT_EQ(PdfPageTexts(Path("fired.pdf")), alone);
  EXPECT_EQ(PuzzleState(form_), state);
  EXPECT_EQ(PuzLetterGrid, letters);
}

// The rows reach the puzzle through the toolbar, the menus, the New/Save buttons and the option
// controls. The kActSudoku rows exercise sudoku options or switch to a crossword from a sudoku.
const MidJobCommand kMidJobCommands[] = {
    {"SudokuFromTheToolBar", kActCrossword,
     [](TMainForm& form) { form.Puz->RzToolbarButton6->click(); }},
    {"KrissKrossFromTheMenu", kActCrossword,
     [](TMainForm& form) { test::MenuEntry(form, "KrissKrossWords1")->trigger(); }},
    {"CrosswordAgain", kActCrossword,
     [](TMainForm& form) { test::MenuEntry(form, "CrosswordPuzzle1")->trigger(); }},
    {"New", kActCrossword, [](TMainForm& form) { form.Puz->ProgNewActBtn->click(); }},
    {"Save", kActCrossword, [](TMainForm& form) { form.Puz->ProgSaveActBtn->click(); }},
    {"PreviousCandidate", kActCrossword, [](TMainForm& form) { Opt(form).CwpPrevBtn->click(); }},
    {"NextCandidate", kActCrossword, [](TMainForm& form) { Opt(form).CwpNextBtn->click(); }},
    {"Columns", kActCrossword, [](TMainForm& form) { Opt(form).PuzTotalColumns->stepBy(-1); }},
    {"Rows", kActCrossword, [](TMainForm& form) { Opt(form).PuzTotalRows->stepBy(-1); }},
    {"StudentCopy", kActCrossword, [](TMainForm& form) { Opt(form).PuzStudentRB->click(); }},
    {"AddWords", kActCrossword, [](TMainForm& form) { Opt(form).AddWLtoCWPBtn->click(); }},
    {"Shrink", kActCrossword, [](TMainForm& form) { Opt(form).PuzOptimizeCBox->click(); }},
    {"SudokuLevel", kActSudoku, [](TMainForm& form) { Opt(form).SudHardRB->click(); }},
    {"SudokuCopy", kActSudoku, [](TMainForm& form) { Opt(form).SudTeacherRB->click(); }},
    {"NewSudoku", kActSudoku, [](TMainForm& form) { form.Puz->ProgNewActBtn->click(); }},
    {"CrosswordDuringASudoku", kActSudoku,
     [](TMainForm& form) { test::MenuEntry(form, "CrosswordPuzzle1")->trigger(); }},
};

// gtest test names may hold only letters, digits and underscores, so every row's name must keep to
// those characters and be unique.
INSTANTIATE_TEST_SUITE_P(Commands, JobGateTest, ::testing::ValuesIn(kMidJobCommands),
                         [](const auto& info) { return std::string(info.param.name); });

// The job's end lifts the gate.
TEST_F(JobTest, AfterTheJobTheCommandsActAgain) {
  ShowPuzzle(kActCrossword);
  Print("first.pdf");
  // With the job finished, Next moves from candidate 2 to 3 instead of being refused.
  Opt(form_).CwpNextBtn->click();
  EXPECT_EQ(PuzCandIndex, 3);
  Opt(form_).PuzStudentRB->click();
  // Clicking the student radio button sets copies to 1.
  EXPECT_EQ(WhichForm, 1);
  EXPECT_TRUE(dialogs_->Texts(Kind::Error).isEmpty());
}

}  // namespace
}  // namespace lexivane::test
