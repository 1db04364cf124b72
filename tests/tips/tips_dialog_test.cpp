/*
 * Drives the tips dialog through TTips::Execute, with each test's script run on the open dialog.
 * The tests cover the button column layout, wrapping Next and Previous, and the show-at-start box
 * and when its option is stored. They also cover the editor, words reported under the mouse, how
 * the dialog closes and what Execute returns, random tips, render errors, captions and
 * auto-loading. The fixture configures the tips as the main window does and resets the hooks that
 * tests replace. A dialog that opens inside a script, such as the editor, is answered by a
 * zero-delay timer queued before the click, because the click does not return until that dialog
 * closes.
 */
#include "tips/form_tips.h"

#include "data/random.h"
#include "pages/qt_text.h"
#include "tests/tips/tips_dialog_driver.h"
#include "tips/edit_tips.h"
#include "tips/main_window_tips.h"
#include "tips/tip_list_box.h"
#include "tips/tips.h"
#include "tips/tips_errors.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace lexivane {
namespace {

using test::ExecuteWith;
using test::ShownTip;

// at() makes a bad index fail the test with an exception instead of reading past the end.
QString Tip(const TTips& tips, int index) { return ToQString(tips.TipsToShow.at(static_cast<std::size_t>(index))); }

struct VisibleButton {
  std::string name;
  int top;
};

// Lists the visible buttons in a fixed order with their tops, so a test checks both which buttons
// show and that they close up.
std::vector<VisibleButton> Column(const TfrmTips& dialog) {
  const std::pair<const char*, QPushButton*> buttons[] = {
      {"Next", dialog.btnNext}, {"Previous", dialog.btnPrevious}, {"Edit", dialog.btnEdit},
      {"Help", dialog.btnHelp}, {"Print", dialog.btnPrint},       {"Close", dialog.btnClose}};
  std::vector<VisibleButton> column;
  for (const auto& [name, button] : buttons) {
    if (button->isVisible()) column.push_back({name, button->y()});
  }
  return column;
}

// Needed for EXPECT_EQ on vectors of buttons; PrintTo gives readable failure output.
bool operator==(const VisibleButton& a, const VisibleButton& b) { return a.name == b.name && a.top == b.top; }
void PrintTo(const VisibleButton& b, std::ostream* out) { *out << b.name << "@" << b.top; }

class TipsDialogTest : public ::testing::Test {
 protected:
  TipsDialogTest() { ConfigureMainWindowTips(tips_); }
  // Both hooks are set through global setters, so they are reset here and a replaced one never
  // reaches later tests.
  ~TipsDialogTest() override {
    SetRandomSource(nullptr);
    SetTipsErrorReporter(nullptr);
  }

  TTips tips_;
};

TEST_F(TipsDialogTest, MainWindowColumnAndEnterShowsTheNextTip) {
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    // With the main window's options only Next, Previous and Close show, 32 pixels apart from a
    // top of 8.
    EXPECT_EQ(Column(dialog), (std::vector<VisibleButton>{{"Next", 8}, {"Previous", 40}, {"Close", 72}}));
    EXPECT_EQ(dialog.btnClose->x(), 360);
    EXPECT_TRUE(dialog.cbShowAtStart->isVisible());
    EXPECT_TRUE(dialog.Bevel1->isVisible());
    EXPECT_EQ(dialog.windowTitle(), "Quenfar Tip of the Day");
    EXPECT_EQ(dialog.TitleLabel->text(), "Did you know ...");
    EXPECT_EQ(ShownTip(dialog), Tip(tips_, 0));
    // Return goes to whichever widget has focus and acts as Next.
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
    EXPECT_EQ(ShownTip(dialog), Tip(tips_, 1));
    EXPECT_EQ(dialog.CurrentIndex, 1);
  });
}

TEST_F(TipsDialogTest, NextAndPreviousWrapAround) {
  // 12 is the last of the thirteen tips.
  tips_.ActiveIndex = 12;
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    EXPECT_EQ(ShownTip(dialog), Tip(tips_, 12));
    // Next from the last tip wraps to the first, and Previous from the first wraps back to the
    // last.
    dialog.btnNext->click();
    EXPECT_EQ(ShownTip(dialog), Tip(tips_, 0));
    dialog.btnPrevious->click();
    EXPECT_EQ(ShownTip(dialog), Tip(tips_, 12));
  });
  tips_.TipsToShow = {"only"};
  // With one tip, both buttons land on it again.
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    dialog.btnNext->click();
    EXPECT_EQ(ShownTip(dialog), "only");
    dialog.btnPrevious->click();
    EXPECT_EQ(ShownTip(dialog), "only");
  });
}

TEST_F(TipsDialogTest, ActiveIndexOutsideTheTipsStartsAtTheFirst) {
  // 20 and 13 lie past the end of thirteen tips and -1 before the start; each shows tip 0, and
  // Execute stores 0 back.
  for (int index : {20, -1, 13}) {
    tips_.ActiveIndex = index;
    ExecuteWith(tips_, [&](TfrmTips& dialog) { EXPECT_EQ(ShownTip(dialog), Tip(tips_, 0)) << index; });
    EXPECT_EQ(tips_.ActiveIndex, 0);
  }
}

TEST_F(TipsDialogTest, ReopeningStartsAtTheLastTipShown) {
  EXPECT_TRUE(ExecuteWith(tips_, [](TfrmTips& dialog) {
    dialog.btnNext->click();
    dialog.btnNext->click();
    dialog.btnClose->click();
  }));
  // Close makes Execute return true and store the index of the tip last shown.
  EXPECT_EQ(tips_.ActiveIndex, 2);
  ExecuteWith(tips_, [&](TfrmTips& dialog) { EXPECT_EQ(ShownTip(dialog), Tip(tips_, 2)); });
}

TEST_F(TipsDialogTest, EmptyListShowsNoTipAndButtonsOnlyReport) {
  tips_.TipsToShow.clear();
  // With no tips the buttons only emit their signals, with the dialog as the first argument.
  QSignalSpy next(&tips_, &TTips::OnBtnNextClick);
  QSignalSpy previous(&tips_, &TTips::OnBtnPreviousClick);
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    EXPECT_EQ(ShownTip(dialog), "");
    dialog.btnNext->click();
    dialog.btnPrevious->click();
    EXPECT_EQ(ShownTip(dialog), "");
    ASSERT_EQ(next.count(), 1);
    EXPECT_EQ(next.at(0).at(0).value<QObject*>(), &dialog);
  });
  EXPECT_EQ(previous.count(), 1);
  // ActiveIndex stays 0 when there is nothing to show.
  EXPECT_EQ(tips_.ActiveIndex, 0);
}

TEST_F(TipsDialogTest, UntickingTheBoxReportsAtOnceAndClearsTheOption) {
  QSignalSpy clicks(&tips_, &TTips::OnShowAgainCheckBoxClick);
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    EXPECT_TRUE(dialog.cbShowAtStart->isChecked());
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(dialog.cbShowAtStart, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    // The signal carries the new state at once, but the option is stored only when the dialog
    // closes.
    EXPECT_EQ(clicks.at(0).at(1).toBool(), false);
    EXPECT_TRUE(tips_.Options.testFlag(ofShowAtStart));
    dialog.btnClose->click();
  });
  EXPECT_FALSE(tips_.Options.testFlag(ofShowAtStart));
  // Setting the box from the stored option on opening sends no signal, so the count stays at one.
  ExecuteWith(tips_, [&](TfrmTips& dialog) { EXPECT_FALSE(dialog.cbShowAtStart->isChecked()); });
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(TipsDialogTest, BoxSetFromCodeReportsLikeAClick) {
  tips_.Options.setFlag(ofShowAtStart, false);
  QSignalSpy clicks(&tips_, &TTips::OnShowAgainCheckBoxClick);
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    EXPECT_FALSE(dialog.cbShowAtStart->isChecked());
    // A change made from code is reported just as a click is.
    dialog.cbShowAtStart->setChecked(true);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(1).toBool(), true);
  });
  EXPECT_TRUE(tips_.Options.testFlag(ofShowAtStart));
}

TEST_F(TipsDialogTest, OnlyNextHiddenAndTheColumnSurvivesTheEditor) {
  tips_.Options = ofShowAtStart | ofShowBtnEdit | ofShowBtnHelp | ofShowBtnPrevious | ofShowBtnPrint |
                  ofShowCBNextTime | ofShowFrame | ofShow3DBorders;
  const std::vector<VisibleButton> expected{
      {"Previous", 8}, {"Edit", 40}, {"Help", 72}, {"Print", 104}, {"Close", 136}};
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    EXPECT_EQ(Column(dialog), expected);
    // With Next hidden, focus starts on Close.
    EXPECT_EQ(dialog.focusWidget(), dialog.btnClose);
    // The editor runs modally inside the Edit click, so its Cancel is queued beforehand.
    QTimer::singleShot(0, &dialog, [] { frmEditor->CancelBtn->click(); });
    dialog.btnEdit->click();
    // The column is unchanged after the editor closes.
    EXPECT_EQ(Column(dialog), expected);
  });
}

TEST_F(TipsDialogTest, WithoutTheFrameTheButtonsStandLowerAndTheDialogIsWider) {
  tips_.Options.setFlag(ofShowFrame, false);
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    EXPECT_FALSE(dialog.Bevel1->isVisible());
    EXPECT_EQ(Column(dialog), (std::vector<VisibleButton>{{"Next", 16}, {"Previous", 48}, {"Close", 80}}));
    // Without the frame the dialog is 446 wide and Close sits at 364, against 360 with the frame.
    EXPECT_EQ(dialog.width(), 446);
    EXPECT_EQ(dialog.btnClose->x(), 364);
  });
}

// Every tip shows whole in the room the panel has, or shows whole lines
// and scrolls to the rest: no line is cut, also in a larger font (10 points
// is the tips' 8 at a font DPI of 120).
TEST_F(TipsDialogTest, EveryTipShowsWholeLinesInThePanelsRoom) {
  for (int points : {8, 10, 13}) {
    tips_.Font.Font.setPointSize(points);
    tips_.ActiveIndex = 0;
    ExecuteWith(tips_, [&](TfrmTips& dialog) {
      const QTextEdit& box = *dialog.RichTip;
      for (std::size_t tip = 0; tip < tips_.TipsToShow.size(); ++tip) {
        SCOPED_TRACE(testing::Message() << points << " points, tip " << tip);
        ASSERT_EQ(ShownTip(dialog), Tip(tips_, static_cast<int>(tip)));
        const int shown = box.viewport()->height();
        const int gap = dialog.MainPanel->contentsRect().bottom() - box.geometry().bottom();
        EXPECT_GE(gap, 0) << "inside the panel";
        // The box may stop short of the panel by at most one line and a few pixels, so the room
        // for a whole line is never left unused.
        EXPECT_LE(gap, box.fontMetrics().lineSpacing() + 4) << "the room below is used";
        const bool whole = box.document()->size().height() <= shown;
        // The scroll bar has a range only when the text does not fit.
        EXPECT_EQ(box.verticalScrollBar()->maximum() > 0, !whole);
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
          const QTextLayout* layout = block.layout();
          for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double top = layout->position().y() + line.y();
            const double bottom = top + line.height();
            // No line straddles the viewport's lower edge: each is wholly shown or wholly below
            // it.
            EXPECT_TRUE(bottom <= shown || top >= shown)
                << "line " << i << " from " << top << " to " << bottom << " in " << shown;
          }
        }
        // Next steps through every tip in order from 0.
        dialog.btnNext->click();
      }
    });
  }
}

TEST_F(TipsDialogTest, SizeableDialogKeepsItsControlsAnchored) {
  tips_.BorderStyle = TFormBorderStyle::bsSizeable;
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    const QRect tip = dialog.RichTip->geometry();
    const QRect box = dialog.cbShowAtStart->geometry();
    const QRect logo = dialog.ImageTips->geometry();
    // Grown by 100 by 50: the tip box takes both, the check box moves down 50, the logo stays put
    // and Close moves right by 100 to 460.
    dialog.resize(dialog.size() + QSize(100, 50));
    EXPECT_EQ(dialog.RichTip->geometry(), tip.adjusted(0, 0, 100, 50));
    EXPECT_EQ(dialog.cbShowAtStart->geometry(), box.translated(0, 50));
    EXPECT_EQ(dialog.ImageTips->geometry(), logo);
    EXPECT_EQ(Column(dialog), (std::vector<VisibleButton>{{"Next", 8}, {"Previous", 40}, {"Close", 72}}));
    EXPECT_EQ(dialog.btnClose->x(), 460);
  });
}

TEST_F(TipsDialogTest, WordUnderTheMouse) {
  tips_.TipsToShow = {"hello world"};
  QSignalSpy moves(&tips_, &TTips::OnMouseMoveWord);
  QSignalSpy clicks(&tips_, &TTips::OnMouseClickWord);
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    QWidget* viewport = dialog.RichTip->viewport();
    auto over = [&](int index) {
      QTextCursor cursor(dialog.RichTip->document());
      cursor.setPosition(index);
      const QRect left = dialog.RichTip->cursorRect(cursor);
      cursor.setPosition(index + 1);
      const QRect right = dialog.RichTip->cursorRect(cursor);
      // The point halfway across the character at index, at the middle of its line.
      return QPoint((left.left() + right.left()) / 2, left.center().y());
    };
    auto move = [&](int index) {
      const QPoint local = over(index);
      QMouseEvent event(QEvent::MouseMove, local, viewport->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    };
    struct Case {
      int index;
      const char* word;
    } cases[] = {{0, "hello"}, {1, "hello"}, {5, "hello"}, {6, "world"}, {8, "world"}};
    for (const Case& c : cases) {
      moves.clear();
      move(c.index);
      ASSERT_EQ(moves.count(), 1) << c.index;
      EXPECT_EQ(moves.at(0).at(1).value<std::string>(), c.word) << c.index;
      EXPECT_EQ(moves.at(0).at(2).toInt(), c.index);
    }
    const QPoint local = over(7);
    QMouseEvent press(QEvent::MouseButtonPress, local, viewport->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // A press over index 7 reports its word once, as a click.
    QApplication::sendEvent(viewport, &press);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(1).value<std::string>(), "world");
    // Over the panel but off the tip text nothing is reported.
    moves.clear();
    QMouseEvent panel_move(QEvent::MouseMove, QPoint(3, 3), dialog.MainPanel->mapToGlobal(QPoint(3, 3)),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.MainPanel, &panel_move);
    EXPECT_EQ(moves.count(), 0);
  });
}

TEST_F(TipsDialogTest, CloseBoxReturnsFalseAndKeepsIndexAndBox) {
  const bool result = ExecuteWith(tips_, [](TfrmTips& dialog) {
    dialog.btnNext->click();
    dialog.cbShowAtStart->click();
    // close() acts like the window's close box, not the Close button.
    dialog.close();
  });
  // Execute returns false, yet the move to tip 1 and the unticked box are both kept.
  EXPECT_FALSE(result);
  EXPECT_EQ(tips_.ActiveIndex, 1);
  EXPECT_FALSE(tips_.Options.testFlag(ofShowAtStart));
}

TEST_F(TipsDialogTest, EscapeClosesLikeClose) {
  QSignalSpy closes(&tips_, &TTips::OnBtnCloseClick);
  // Escape counts as Close: Execute returns true and the Close signal fires once.
  EXPECT_TRUE(ExecuteWith(tips_, [](TfrmTips& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }));
  EXPECT_EQ(closes.count(), 1);
}

TEST_F(TipsDialogTest, SecondExecuteWhileOpenReturnsAtOnce) {
  QSignalSpy shows(&tips_, &TTips::OnShow);
  QSignalSpy closes(&tips_, &TTips::OnClose);
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    // A nested Execute returns true at once and opens no second dialog.
    EXPECT_TRUE(tips_.Execute());
    EXPECT_EQ(frmTips, &dialog);
    EXPECT_EQ(closes.count(), 0);
  });
  EXPECT_EQ(shows.count(), 1);
  EXPECT_EQ(closes.count(), 1);
  // Both dialog globals are cleared once Execute returns.
  EXPECT_EQ(frmTips, nullptr);
  EXPECT_EQ(frmEditor, nullptr);
}

TEST_F(TipsDialogTest, WithoutModalTheDialogStillReportsHowItClosed) {
  tips_.Modal = false;
  EXPECT_TRUE(ExecuteWith(tips_, [](TfrmTips& dialog) {
    EXPECT_FALSE(dialog.isModal());
    dialog.btnClose->click();
  }));
  // The close box still gives false when the dialog is not modal.
  EXPECT_FALSE(ExecuteWith(tips_, [](TfrmTips& dialog) { dialog.close(); }));
}

TEST_F(TipsDialogTest, RandomChoicesUseTheProgramsGenerator) {
  tips_.Options |= ofRandomFirstTip | ofRandomEachTip;
  std::vector<int> bounds;
  std::vector<int> answers{7, 3};
  // Each call records its bound and returns the next scripted answer, 7 then 3.
  SetRandomSource([&](int n) {
    bounds.push_back(n);
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  });
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    // The random first tip draws 7; with a random tip at each step, Previous draws again and gets
    // 3.
    EXPECT_EQ(ShownTip(dialog), Tip(tips_, 7));
    dialog.btnPrevious->click();
    EXPECT_EQ(ShownTip(dialog), Tip(tips_, 3));
  });
  // The bound each time is the number of tips, thirteen.
  EXPECT_EQ(bounds, (std::vector<int>{13, 13}));
}

TEST_F(TipsDialogTest, AcceptedEditRestartsAtTheFirstEditedTip) {
  tips_.Options |= ofShowBtnEdit;
  tips_.ActiveIndex = 4;
  QSignalSpy edits(&tips_, &TTips::OnBtnEditClick);
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    QTimer::singleShot(0, &dialog, [] {
      // Moves the first shown tip to the hidden list and accepts.
      frmEditor->SrcList->SelectIndex(0);
      frmEditor->IncludeBtnClick();
      frmEditor->OkBtnClick();
    });
    dialog.btnEdit->click();
    EXPECT_EQ(dialog.CurrentIndex, 0);
    EXPECT_EQ(ShownTip(dialog), Tip(tips_, 0));
    // The dialog restarts at the first edited tip, with twelve tips left.
    EXPECT_EQ(dialog.TipList.size(), 12u);
  });
  EXPECT_EQ(edits.count(), 1);
  ASSERT_EQ(tips_.TipsToHide.size(), 1u);
  EXPECT_EQ(tips_.TipsToShow.size(), 12u);
  EXPECT_EQ(tips_.ActiveIndex, 0);
}

TEST_F(TipsDialogTest, TipThatCannotBeRenderedIsReportedAndTheDialogGoesOn) {
  tips_.TipsToShow = {"fine", "bad <font size=x>size"};
  std::vector<std::string> errors;
  SetTipsErrorReporter([&](QWidget*, const std::string& message) { errors.push_back(message); });
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    dialog.btnNext->click();
    // Rendering stops at the bad size and keeps the text before it; the error is reported and the
    // dialog stays open.
    EXPECT_EQ(ShownTip(dialog), "bad ");
    EXPECT_TRUE(dialog.isVisible());
    dialog.btnNext->click();
    // Next wraps back to the first tip.
    EXPECT_EQ(ShownTip(dialog), "fine");
  });
  // Reported once, with the message of the failed integer read.
  EXPECT_EQ(errors, (std::vector<std::string>{"'x' is not a valid integer value"}));
}

TEST_F(TipsDialogTest, CaptionsApplyOnlyWhereTheListReaches) {
  tips_.Captions = {"box", "next", "prev", "edit", "help", "print", "shut"};
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    // The seven captions reach the check box and six buttons; editor captions past the end of the
    // list keep their defaults.
    EXPECT_EQ(dialog.cbShowAtStart->text(), "box");
    EXPECT_EQ(dialog.btnClose->text(), "shut");
    EXPECT_EQ(frmEditor->SrcLabel->text(), "Tips to &show");
    EXPECT_EQ(frmEditor->DelItem->toolTip(), "Delete selected tip");
  });
  tips_.Captions.clear();
  // An empty list leaves every caption at its default.
  ExecuteWith(tips_, [&](TfrmTips& dialog) { EXPECT_EQ(dialog.btnNext->text(), "&Next tip"); });
}

TEST_F(TipsDialogTest, AutoLoadShowsTheDialogOnceAfterTheOwnerIsShown) {
  QWidget owner;
  TTips tips(&owner);
  tips.AutoLoad = true;
  // Loaded reads AutoLoad as it was set before the call; showing the owner then shows the dialog.
  tips.Loaded();
  QSignalSpy shows(&tips, &TTips::OnShow);
  int opened = 0;
  auto close_when_open = [&] {
    QTimer::singleShot(0, &tips, [&] {
      if (!frmTips) return;
      ++opened;
      frmTips->btnClose->click();
    });
  };
  // Each show queues a click on Close, so the dialog never waits.
  QObject::connect(&tips, &TTips::OnShow, &tips, close_when_open);
  owner.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(shows.count(), 1);
  owner.hide();
  owner.show();
  QCoreApplication::processEvents();
  // Showing the owner again does not show the dialog a second time.
  EXPECT_EQ(shows.count(), 1);
  EXPECT_EQ(opened, 1);
}

TEST_F(TipsDialogTest, AutoLoadSetAfterLoadingChangesNothing) {
  QWidget owner;
  TTips tips(&owner);
  tips.Loaded();
  // Setting AutoLoad after Loaded has no effect.
  tips.AutoLoad = true;
  QSignalSpy shows(&tips, &TTips::OnShow);
  owner.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(shows.count(), 0);
}

// With LEXIVANE_TIPS_PNG set to a folder, the picture of the dialog is
// written there as tips_dialog.png for looking at.
TEST_F(TipsDialogTest, PictureShowsLogoHeadingAndTipOnThePanel) {
  ExecuteWith(tips_, [&](TfrmTips& dialog) {
    const QImage picture = dialog.grab().toImage();
    if (const char* folder = std::getenv("LEXIVANE_TIPS_PNG")) {
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(picture.save(QString::fromLocal8Bit(folder) + "/tips_dialog.png"));
    }
    const QPoint panel = dialog.MainPanel->pos();
    const QColor panel_color(255, 255, 222);
    // A spot on the panel below the text keeps the panel colour.
    EXPECT_EQ(picture.pixelColor(panel + QPoint(5, 150)), panel_color);
    auto has_ink = [&](QRect box) {
      for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
          // Ink means a pixel with a lightness under 100.
          if (picture.pixelColor(x, y).lightness() < 100) return true;
        }
      }
      return false;
    };
    // Child rectangles are relative to the panel, so they are moved by its position into the
    // dialog's picture.
    EXPECT_TRUE(has_ink(dialog.ImageTips->geometry().translated(panel)));
    EXPECT_TRUE(has_ink(dialog.TitleLabel->geometry().translated(panel)));
    EXPECT_TRUE(has_ink(dialog.RichTip->geometry().translated(panel)));
  });
}

}  // namespace
}  // namespace lexivane
