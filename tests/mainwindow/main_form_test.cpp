/*
 * Tests TMainForm and RunCommand directly, with no fixture. About, Preferences and Instructions
 * each show their page in MainPageControl and set the window title. Preferences and Instructions
 * reset CurActivity to kActNone, while About leaves it as it was. With no list loaded, the status
 * bar shows its empty texts. Each error raised inside a command run through RunCommand gives
 * exactly one error box, which shows its message.
 */
#include "mainwindow/main_form.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/globals.h"
#include "mainwindow/command_runner.h"
#include "platform/errors.h"
#include "tests/support/scripted_dialogs.h"

namespace lexivane {
namespace {

TEST(MainFormTest, PageCommandsShowTheirPageAndCaption) {
  TMainForm form;
  CurActivity = kActCrossword;
  // About changes the page and title but keeps the current activity.
  form.About1->trigger();
  EXPECT_EQ(form.MainPageControl->currentWidget(), form.AboutPg);
  EXPECT_EQ(form.windowTitle(), "LEXIVANE from QUENFAR Computing");
  EXPECT_EQ(CurActivity, kActCrossword);

  form.Preferences1->trigger();
  EXPECT_EQ(form.MainPageControl->currentWidget(), form.PreferencesPg);
  EXPECT_EQ(form.windowTitle(), "LEXIVANE - Preferences");
  EXPECT_EQ(CurActivity, kActNone);

  // Set again so the test can show that Instructions resets the activity too.
  CurActivity = kActSudoku;
  form.Instructions1->trigger();
  EXPECT_EQ(form.MainPageControl->currentWidget(), form.InstructionsPg);
  EXPECT_EQ(form.windowTitle(), "LEXIVANE - Instructions");
  EXPECT_EQ(CurActivity, kActNone);
}

TEST(MainFormTest, StatusBarWithNoListLoaded) {
  TMainForm form;
  form.UpdateStatusBar();
  EXPECT_EQ(form.StatusWL->text(), "Word List not opened yet.");
  EXPECT_EQ(form.StatusJ->text(), "0 Words Available");
}

TEST(CommandRunnerTest, EveryErrorOfACommandShowsOneErrorBox) {
  test::ScriptedDialogsScope dialogs;
  dialogs->ExpectError();
  dialogs->ExpectError();
  // An index error inside the command must be caught and shown, not escape RunCommand.
  RunCommand([] { StringList().at(3); });
  RunCommand([] { throw AppError("Unable to write to /x"); });
  ASSERT_EQ(dialogs->Texts(test::ScriptedDialogs::Kind::Error).size(), 2);
  // An AppError's own message is shown as is.
  EXPECT_EQ(dialogs->Texts(test::ScriptedDialogs::Kind::Error)[1], "Unable to write to /x");
}

}  // namespace
}  // namespace lexivane
