#include "mainwindow/common/hint_handler.h"
#include "mainwindow/common/hints.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

#include "mainwindow/window/main_form.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

void MouseEnters(QWidget* widget) {
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(widget, &enter);
}

void MouseLeaves(QWidget* widget) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(widget, &leave);
}

struct HintCase {
  const char* name;
  const char* hint;
  const char* popUp;
  const char* status;
};

class HintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintTest, ShortPartPopsUpAndLongPartGoesToStatusReg) {
  const HintCase& c = GetParam();
  TMainForm form;
  QToolButton* button = form.Puz->ProgNewActBtn;
  SetHint(button, c.hint);
  EXPECT_EQ(button->toolTip(), c.popUp);

  MouseEnters(button);
  EXPECT_EQ(test::Pane(form, "StatusReg")->text(), c.status);
  // The panes stay: Qt's own temporary message would hide them.
  EXPECT_TRUE(form.statusBar()->currentMessage().isEmpty());

  MouseLeaves(button);
  EXPECT_EQ(test::Pane(form, "StatusReg")->text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Hints, HintTest,
    ::testing::Values(HintCase{"ShortAndLong", "Open|Open existing Quenfar Word List", "Open",
                               "Open existing Quenfar Word List"},
                      HintCase{"WithoutBar", "Find", "Find", "Find"},
                      HintCase{"TwoWords", "Next Page|Display next page", "Next Page",
                               "Display next page"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HintTest, AHighlightedMenuEntryShowsItsLongPart) {
  TMainForm form;
  SetHint(test::MenuEntry(form, "Open1"), "Open|Open existing Quenfar Word List");
  test::MenuEntry(form, "Open1")->showStatusText(form.menuBar());
  EXPECT_EQ(test::Pane(form, "StatusReg")->text(), "Open existing Quenfar Word List");
}

TEST(HintTest, PopUpsOnlyWhileHintsAreOn) {
  TMainForm form;
  form.show();
  QToolButton* button = form.Puz->ProgNewActBtn;
  for (bool on : {false, true}) {
    HintsOn = on;
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(button, &help);
    EXPECT_EQ(QToolTip::isVisible(), on) << "hints on: " << on;
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), on ? "New" : "");
  }
  // The status pane shows the long part either way.
  HintsOn = false;
  MouseEnters(button);
  EXPECT_EQ(test::Pane(form, "StatusReg")->text(), "New activity");
}

TEST(HintTest, PauseBeforeAPopUpFollowsTheSetting) {
  TMainForm form;
  QWidget* styledByASheet = form.Puz->PActScrollBox;
  for (int tenths : {0, 7, 100}) {
    SetHintPause(tenths);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), tenths * 100);
    EXPECT_EQ(styledByASheet->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr,
                                                 styledByASheet),
              tenths * 100);
  }
}

}  // namespace
}  // namespace lexivane
