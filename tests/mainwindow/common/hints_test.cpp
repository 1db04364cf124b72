/*
 * Tests how a hint string split at '|' is shown. The part before the bar becomes the pop-up tool
 * tip. The part after it goes to the StatusReg pane while the mouse is over the widget, and the
 * pane empties when the mouse leaves. A hint without a bar shows whole in both places. Further
 * tests cover the word list buttons' hints, tips that name buttons by their shown text, and a
 * highlighted menu entry reaching the pane. They also check that pop-ups appear only while HintsOn
 * is set and that SetHintPause sets the tool-tip delay for the application style and for a
 * sheet-styled widget.
 */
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
#include "mainwindow/wordlist/word_list_area.h"
#include "pages/qt_text.h"
#include "tips/tips.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

// A synthetic enter event, as Qt sends when the mouse moves onto a widget; the local, scene and
// global points only need to lie inside the button.
void MouseEnters(QWidget* widget) {
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(widget, &enter);
}

void MouseLeaves(QWidget* widget) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(widget, &leave);
}

// One row: the hint passed to SetHint, the expected tool tip, and the expected StatusReg text
// while hovered.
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
  // Leaving empties the pane, so a later hover never shows a stale hint.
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

// The word list page's hints say what its buttons do, in the words the
// buttons show.
TEST(HintTest, WordListButtonsHintWhatTheyDo) {
  TMainForm form;
  const struct {
    QToolButton* button;
    const char* popUp;
    const char* status;
  } cases[] = {
      {form.WordList->CopyBtn, "Copy to Clipboard", "Copy to Clipboard"},
      {form.WordList->PasteBtn, "Paste from Clipboard", "Paste from Clipboard"},
      {form.WordList->UnDoWLBtn, "Undo", "Undo Editing Changes"},
  };
  // The object name is streamed into each failure so the message says which button broke.
  for (const auto& c : cases) {
    EXPECT_EQ(c.button->toolTip(), c.popUp) << c.button->objectName().toStdString();
    MouseEnters(c.button);
    EXPECT_EQ(test::Pane(form, "StatusReg")->text(), c.status)
        << c.button->objectName().toStdString();
    MouseLeaves(c.button);
  }
}

// A tip that sends the teacher to a button names it as the button reads.
TEST(HintTest, TipsNameTheButtonsAsTheyRead) {
  TMainForm form;
  const struct {
    int tip;
    QToolButton* button;
  } cases[] = {{2, form.WordList->ManipulateWLBtn}, {4, form.WordList->ForeignWLBtn}};
  for (const auto& c : cases) {
    // at() throws if the tip list is shorter than index 4, so a missing tip fails the test instead
    // of reading past the end.
    const QString tip = ToQString(form.Tips1->TipsToShow.at(static_cast<std::size_t>(c.tip)));
    // The button's shown text is read from the widget, so renaming a button without updating the
    // tip fails here.
    EXPECT_TRUE(tip.contains("by clicking the " + c.button->text() + " button."))
        << tip.toStdString();
  }
}

TEST(HintTest, AHighlightedMenuEntryShowsItsLongPart) {
  TMainForm form;
  SetHint(test::MenuEntry(form, "Open1"), "Open|Open existing Quenfar Word List");
  // showStatusText is what a QAction runs when its menu entry is highlighted; it sends a
  // status-tip event that the form routes to the pane.
  test::MenuEntry(form, "Open1")->showStatusText(form.menuBar());
  EXPECT_EQ(test::Pane(form, "StatusReg")->text(), "Open existing Quenfar Word List");
}

TEST(HintTest, PopUpsOnlyWhileHintsAreOn) {
  TMainForm form;
  form.show();
  QToolButton* button = form.Puz->ProgNewActBtn;
  for (bool on : {false, true}) {
    HintsOn = on;
    // Hiding any open tip first keeps a pop-up from the earlier pass from counting in this one.
    QToolTip::hideText();
    // A ToolTip help event is what Qt sends once the mouse rests on a widget; sending it directly
    // skips the wake-up delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(button, &help);
    EXPECT_EQ(QToolTip::isVisible(), on) << "hints on: " << on;
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), on ? "New" : "");
  }
  // The status pane shows the long part either way.
  HintsOn = false;
  // With HintsOn false, hovering must still fill the pane with the long part of the button's hint.
  MouseEnters(button);
  EXPECT_EQ(test::Pane(form, "StatusReg")->text(), "New activity");
}

TEST(HintTest, PauseBeforeAPopUpFollowsTheSetting) {
  TMainForm form;
  QWidget* styledByASheet = form.Puz->PActScrollBox;
  // 0, 7 and 100 tenths cover no pause, a short one and a long one; the delay is in milliseconds,
  // so 7 must read back as 700.
  for (int tenths : {0, 7, 100}) {
    SetHintPause(tenths);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), tenths * 100);
    // A widget styled by a sheet is asked through its own style, so the setting has to reach that
    // style as well as the application's.
    EXPECT_EQ(styledByASheet->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr,
                                                 styledByASheet),
              tenths * 100);
  }
}

}  // namespace
}  // namespace lexivane
