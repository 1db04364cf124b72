// A start-up step that fails is reported once, and the others still run.

#include <QAction>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <optional>

#include "data/globals.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "pages/page_model.h"
#include "pages/printer.h"
#include "tests/mainwindow/output/pdf_printer.h"
#include "tests/mainwindow/window/startup_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

using Kind = test::ScriptedDialogs::Kind;

// The program's printer on A4 paper with no printable area at all; the
// tests' letter printer again when the test ends.
class UnmeasurablePrinter {
 public:
  // Margins of half the A4 size in points on every side add up to the whole page in each
  // direction, so nothing is printable: A4 is about 595 by 842 points, giving margins of about
  // 297.5 left and right and 421 top and bottom.
  UnmeasurablePrinter() {
    test::UsePdfPrinter(QPageSize::A4);
    const QSizeF half = QPageSize(QPageSize::A4).size(QPageSize::Point) / 2;
    Printer().setPageMargins(QMarginsF(half.width(), half.height(), half.width(), half.height()),
                             QPageLayout::Point);
  }
  // Puts the letter printer back so later tests measure the usual page; copying is deleted so this
  // restore happens only once per object.
  ~UnmeasurablePrinter() { test::UsePdfPrinter(QPageSize::Letter); }
  UnmeasurablePrinter(const UnmeasurablePrinter&) = delete;
  UnmeasurablePrinter& operator=(const UnmeasurablePrinter&) = delete;
};

// One start-up failure case: a label for messages, whether the printer is made unmeasurable, the
// text handed to the scripted tips dialog, the expected start of the one error box, and how many
// times the tips should show.
struct FailingStep {
  const char* what;
  bool unmeasurablePrinter;
  const char* tipsError;
  const char* errorStart;  // how the one error box begins
  int tipsShown;
};

class FailingStepTest : public ::testing::TestWithParam<FailingStep> {};

TEST_P(FailingStepTest, AFailingStepIsReportedOnceAndTheOthersStillRun) {
  const FailingStep& step = GetParam();
  test::CopyFixture("farm.wlc", test::ListsFolder() / "farm.wlc");
  test::WriteSettings("ShowTips=1\r\n", "AutoLoadWL=1\r\nWLDrive=" + test::ListsFolder().string() +
                                            "/\r\nWLName1=farm\r\nWordListExt=.wlc\r\n");
  // Held in an optional so only the printer case swaps the paper; declared before the dialogs and
  // the form, it is destroyed after them, so the letter printer comes back only once the window is
  // gone.
  std::optional<UnmeasurablePrinter> printer;
  if (step.unmeasurablePrinter) printer.emplace();
  test::ScriptedDialogsScope dialogs;
  dialogs->tipsError = step.tipsError;
  dialogs->ExpectError();  // a second error box fails the test
  TMainForm form;
  // Runs the start-up steps; the step under test fails inside this call while the later steps must
  // still run.
  form.FormActivate();

  const QStringList errors = dialogs->Texts(Kind::Error);
  ASSERT_FALSE(errors.isEmpty()) << step.what;
  EXPECT_TRUE(errors.first().startsWith(step.errorStart)) << errors.first().toStdString();
  // InitDone set and, below, the remembered list loaded with its 8 words show that the steps after
  // the failing one still ran.
  EXPECT_TRUE(InitDone) << step.what;
  // With the printer failing, the tips still show once because ShowTips=1; with the tips dialog
  // failing, the count stays 0.
  EXPECT_EQ(dialogs->tipsShown, step.tipsShown) << step.what;
  EXPECT_EQ(WLWordCount, 8) << step.what << ": the remembered list is opened";
  // Despite the failure the window reaches the print-activity page and keeps the product title.
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(), test::Page(form, "PrintActPg"))
      << step.what;
  EXPECT_EQ(form.windowTitle().toStdString(), ProductTitle) << step.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingStepTest,
    ::testing::Values(
        FailingStep{"a printer with no printable area", true, "", "The printer", 1},
        FailingStep{"a tips dialog that fails", false, "The tips cannot be read.",
                    "The tips cannot be read.", 0}));

// Start-up on the unmeasurable A4 printer still takes the paper size from the page, and a
// crossword built after the printer is restored measures the letter size again.
TEST(StartupStepsTest, AnUnmeasurablePrinterLeavesTheLayoutPaperAndTheNextJobMeasuresAgain) {
  test::WriteSettings("ShowTips=0\r\n");
  const auto list = test::CopyFixture("farm.wlc", test::ListsFolder() / "farm.wlc");
  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  // With ShowTips=0 and the list named on the command line, the printer error is the only dialog
  // expected.
  form.CommandLineList = list.string();
  {
    const UnmeasurablePrinter printer;
    dialogs->ExpectError();
    form.FormActivate();
    // A4 is about 8.27 by 11.69 inches, so PageWidthIn and PageHeightIn must match within 0.01
    // even with no printable area.
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch);
    EXPECT_NEAR(PageWidthIn, a4.width(), 0.01);
    EXPECT_NEAR(PageHeightIn, a4.height(), 0.01);
    ASSERT_FALSE(form.ActBitmap.isNull());
    // The activity bitmap keeps the A4 shape: height over width is about 11.69 / 8.27 = 1.414.
    EXPECT_NEAR(static_cast<double>(form.ActBitmap.height()) / form.ActBitmap.width(),
                a4.height() / a4.width(), 0.01);
  }
  // Checked after the block, once the printer is restored, that the one expected error box was
  // shown.
  ASSERT_TRUE(dialogs->AllAnswered());

  test::MenuEntry(form, "CrosswordPuzzle1")->trigger();  // on the letter printer again
  // Building the crossword measures the printer anew, so letter paper gives 8.5 by 11 inches.
  EXPECT_FLOAT_EQ(PageWidthIn, 8.5f);
  EXPECT_FLOAT_EQ(PageHeightIn, 11.0f);
  // Still one error in the log, the start-up one, so the build added none.
  EXPECT_TRUE(dialogs->Texts(Kind::Error).size() == 1) << "the crossword was built without error";
}

}  // namespace
}  // namespace lexivane
