/*
 * Drives the tips editor through its buttons, handlers, drag-and-drop and painting, and tests the
 * entry form and the line-break helper on their own. Each test gets a shown editor holding five
 * tips to show and one to hide, with the focus on the source list, because add, edit and delete
 * act on the focused list. Before the editor runs its modal entry form, AnswerEntryForm must be
 * called so that a queued callback can fill in and close that form from inside its exec loop.
 */
#include "tips/edit_tips.h"

#include "tips/add_tips.h"
#include "tips/form_tips.h"
#include "tips/tip_list_box.h"
#include "tips/tips.h"
#include "tips/tips_forms_setup.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace lexivane {
namespace {

TipStrings Entries(const TipListBox& list) {
  TipStrings entries;
  for (int i = 0; i < list.count(); ++i) entries.push_back(list.item(i)->text().toStdString());
  return entries;
}

class TipsEditorTest : public ::testing::Test {
 protected:
  TipsEditorTest() {
    tips_.TipsToShow = {"one", "two", "three", "four", "five"};
    tips_.TipsToHide = {"hidden"};
    PrepareTipsForms(tips_, dialog_, editor_, entry_);
    // Showing runs the editor's showEvent, which sets the button states and scroll widths that the
    // tests then check.
    editor_.show();
    editor_.SrcList->setFocus();
  }

  // Answers the entry form the editor is about to show.
  void AnswerEntryForm(const QString& text, bool ok) {
    // A zero-delay timer fires only once an event loop runs, here the entry form's exec, so the
    // callback sees the text the editor put there; if no form is run, answered_ stays false.
    QTimer::singleShot(0, &entry_, [this, text, ok] {
      answered_ = true;
      entry_shown_text_ = entry_.MemoTip->toPlainText();
      entry_.MemoTip->setPlainText(text);
      (ok ? entry_.OKBtn : entry_.CancelBtn)->click();
    });
  }

  TTips tips_;
  TfrmTips dialog_;
  TfrmEditor editor_;
  TfrmAddTip entry_;
  bool answered_ = false;
  QString entry_shown_text_;
};

// "three" leaves row 2 and "four" slides into it, and SetItem reselects row 2 while the focus
// stays on the source list.
TEST_F(TipsEditorTest, HidingTheSelectedTip) {
  editor_.SrcList->SelectIndex(2);
  editor_.IncludeBtn->click();
  EXPECT_EQ(Entries(*editor_.SrcList), (TipStrings{"one", "two", "four", "five"}));
  EXPECT_EQ(Entries(*editor_.DstList), (TipStrings{"hidden", "three"}));
  EXPECT_EQ(editor_.SrcList->SelectedIndex(), 2);
  EXPECT_EQ(editor_.focusWidget(), editor_.SrcList);
  EXPECT_TRUE(editor_.ExAllBtn->isEnabled());
}

// SetItem clamps the row to count minus one, which is -1 for the emptied list, so nothing stays
// selected and both hide buttons turn off.
TEST_F(TipsEditorTest, HidingTheOnlyTipLeavesNothingToHide) {
  editor_.SrcList->clear();
  editor_.SrcList->addItem("solo");
  editor_.SrcList->SelectIndex(0);
  editor_.IncludeBtnClick();
  EXPECT_EQ(editor_.SrcList->count(), 0);
  EXPECT_EQ(editor_.SrcList->SelectedIndex(), -1);
  EXPECT_FALSE(editor_.IncludeBtn->isEnabled());
  EXPECT_FALSE(editor_.IncAllBtn->isEnabled());
}

TEST_F(TipsEditorTest, ShowingTheSelectedHiddenTip) {
  editor_.DstList->SelectIndex(0);
  editor_.ExcludeBtnClick();
  EXPECT_EQ(Entries(*editor_.SrcList), (TipStrings{"one", "two", "three", "four", "five", "hidden"}));
  EXPECT_EQ(editor_.DstList->count(), 0);
  EXPECT_FALSE(editor_.ExcludeBtn->isEnabled());
  EXPECT_FALSE(editor_.ExAllBtn->isEnabled());
}

// Moved entries are appended in order, so "hidden" leads in both directions.
TEST_F(TipsEditorTest, MovingAllTipsEachWay) {
  editor_.IncAllBtnClick();
  EXPECT_EQ(editor_.SrcList->count(), 0);
  EXPECT_EQ(Entries(*editor_.DstList), (TipStrings{"hidden", "one", "two", "three", "four", "five"}));
  EXPECT_TRUE(editor_.ExAllBtn->isEnabled());
  EXPECT_FALSE(editor_.IncAllBtn->isEnabled());
  editor_.ExcAllBtnClick();
  EXPECT_EQ(Entries(*editor_.SrcList), (TipStrings{"hidden", "one", "two", "three", "four", "five"}));
  EXPECT_EQ(editor_.DstList->count(), 0);
}

// The form's newlines arrive as CR LF, and RemoveLineBreaks turns each one into a single blank. An
// empty answer is still added to the focused list; a cancelled one adds nothing.
TEST_F(TipsEditorTest, AddingGoesToTheFocusedListOnOneLine) {
  AnswerEntryForm("first line\nsecond\nthird", true);
  editor_.AddItem->click();
  ASSERT_TRUE(answered_);
  EXPECT_EQ(Entries(*editor_.SrcList).back(), "first line second third");
  editor_.DstList->setFocus();
  AnswerEntryForm("", true);
  editor_.AddItemClick();
  EXPECT_EQ(Entries(*editor_.DstList), (TipStrings{"hidden", ""}));
  AnswerEntryForm("dropped", false);
  editor_.AddItemClick();
  EXPECT_EQ(editor_.DstList->count(), 2);
}

// With no list focused the form still runs, as answered_ shows, but its text is dropped.
TEST_F(TipsEditorTest, WithTheFocusOnABUttonEditAndDeleteAreOffAndAddKeepsNothing) {
  editor_.SrcList->SelectIndex(1);
  editor_.OkBtn->setFocus();
  editor_.UpdateButtons();
  EXPECT_FALSE(editor_.EditItem->isEnabled());
  EXPECT_FALSE(editor_.DelItem->isEnabled());
  EXPECT_TRUE(editor_.AddItem->isEnabled());
  AnswerEntryForm("lost", true);
  editor_.AddItemClick();
  EXPECT_TRUE(answered_);
  EXPECT_EQ(editor_.SrcList->count(), 5);
  EXPECT_EQ(editor_.DstList->count(), 1);
}

// The form opens with the selected text. The accepted answer replaces row 1 in place and keeps it
// selected, while Cancel leaves it unchanged.
TEST_F(TipsEditorTest, EditingReplacesTheSelectedTip) {
  editor_.SrcList->SelectIndex(1);
  editor_.UpdateButtons();
  EXPECT_TRUE(editor_.EditItem->isEnabled());
  AnswerEntryForm("TWO\nlines", true);
  editor_.EditItem->click();
  EXPECT_EQ(entry_shown_text_, "two");
  EXPECT_EQ(Entries(*editor_.SrcList), (TipStrings{"one", "TWO lines", "three", "four", "five"}));
  EXPECT_EQ(editor_.SrcList->SelectedIndex(), 1);
  AnswerEntryForm("ignored", false);
  editor_.EditItemClick();
  EXPECT_EQ(Entries(*editor_.SrcList)[1], "TWO lines");
}

TEST_F(TipsEditorTest, DeletingTheSelectedTipAtOnce) {
  editor_.SrcList->SelectIndex(0);
  editor_.DelItem->click();
  EXPECT_EQ(Entries(*editor_.SrcList), (TipStrings{"two", "three", "four", "five"}));
  EXPECT_EQ(editor_.SrcList->SelectedIndex(), -1);
  EXPECT_FALSE(editor_.DelItem->isEnabled());
}

// Taking "one" from row 0 and putting it in row 2 gives two, three, one. A drop below the last row
// finds no row and uses count minus one, here 4, so "one" ends up last.
TEST_F(TipsEditorTest, ReorderingByDropping) {
  TipListBox& list = *editor_.SrcList;
  list.SelectIndex(0);
  const QRect third = list.visualItemRect(list.item(2));
  editor_.ListDragDrop(&list, third.center());
  EXPECT_EQ(Entries(list), (TipStrings{"two", "three", "one", "four", "five"}));
  EXPECT_EQ(list.SelectedIndex(), 2);
  const QRect last = list.visualItemRect(list.item(4));
  editor_.ListDragDrop(&list, QPoint(last.center().x(), last.bottom() + 20));
  EXPECT_EQ(Entries(list), (TipStrings{"two", "three", "four", "five", "one"}));
  EXPECT_TRUE(editor_.ListDragOver(editor_.SrcList, editor_.SrcList));
  EXPECT_FALSE(editor_.ListDragOver(editor_.SrcList, editor_.DstList));
}

// OK writes both lists into tips_. The later Cancel reloads them from tips_, which undoes the
// hide-all without touching what was stored.
TEST_F(TipsEditorTest, OkHandsBothListsOverAndCancelRestoresThem) {
  editor_.SrcList->SelectIndex(4);
  editor_.IncludeBtnClick();
  editor_.OkBtn->click();
  EXPECT_EQ(editor_.result(), QDialog::Accepted);
  EXPECT_EQ(tips_.TipsToShow, (TipStrings{"one", "two", "three", "four"}));
  EXPECT_EQ(tips_.TipsToHide, (TipStrings{"hidden", "five"}));

  editor_.show();
  editor_.IncAllBtnClick();
  editor_.CancelBtn->click();
  EXPECT_EQ(editor_.result(), QDialog::Rejected);
  EXPECT_EQ(Entries(*editor_.SrcList), tips_.TipsToShow);
  EXPECT_EQ(Entries(*editor_.DstList), tips_.TipsToHide);
  EXPECT_EQ(tips_.TipsToShow.size(), 4u);
}

TEST_F(TipsEditorTest, ListsScrollAsFarAsTheLongestTip) {
  editor_.SrcList->addItem(QString(300, 'w'));
  editor_.UpdateScrollWidths();
  // The extent is the longest entry's text width plus two scroll bar widths, so it exceeds the
  // text width alone.
  EXPECT_GT(editor_.SrcList->ScrollExtent(), editor_.SrcList->fontMetrics().horizontalAdvance(QString(300, 'w')));
  EXPECT_LT(editor_.DstList->ScrollExtent(), editor_.DstList->width());
}

// With LEXIVANE_TIPS_PNG set to a folder, the picture of the editor is
// written there as tips_editor.png for looking at.
TEST_F(TipsEditorTest, PictureShowsAGlyphBeforeEachTip) {
  editor_.SrcList->SelectIndex(1);
  const QImage picture = editor_.grab().toImage();
  if (const char* folder = std::getenv("LEXIVANE_TIPS_PNG")) {
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(picture.save(QString::fromLocal8Bit(folder) + "/tips_editor.png"));
  }
  for (TipListBox* list : {editor_.SrcList, editor_.DstList}) {
    const QRect entry = list->visualItemRect(list->item(0));
    // Samples a pixel at a fixed offset from each list's first entry; that pixel must differ from
    // the colour given below.
    const QPoint glyph_centre = list->viewport()->mapTo(&editor_, entry.topLeft() + QPoint(9, 8));
    EXPECT_NE(picture.pixelColor(glyph_centre), QColor(255, 255, 222));
  }
  const QRect selected = editor_.SrcList->visualItemRect(editor_.SrcList->item(1));
  // A point in the selected row but past its text must show the active highlight colour.
  const QPoint right_of_text = editor_.SrcList->viewport()->mapTo(&editor_, selected.topRight() + QPoint(-30, 8));
  EXPECT_EQ(picture.pixelColor(right_of_text), editor_.palette().color(QPalette::Active, QPalette::Highlight));
}

TEST(RemoveLineBreaksTest, ReturnsBecomeBlanksAndFeedsGo) {
  // Each CR becomes a blank and each LF is dropped: "a\r\nb" gives "a b", and "c\nd" gives "cd".
  EXPECT_EQ(RemoveLineBreaks("a\r\nb\rc\nd"), "a b cd");
  EXPECT_EQ(RemoveLineBreaks(""), "");
}

// OK turns off while the memo holds a character that Windows-1252 cannot store; the first text
// fits and the second does not.
TEST(TipEntryFormTest, OkWaitsForTextThatCanBeKept) {
  TfrmAddTip entry;
  entry.MemoTip->setPlainText(QString::fromUtf8("caf\u00e9 \u20ac"));
  EXPECT_TRUE(entry.OKBtn->isEnabled());
  EXPECT_EQ(entry.TipText(), "caf\xE9 \x80");
  entry.MemoTip->setPlainText(QString::fromUtf8("snow \u2603"));
  EXPECT_FALSE(entry.OKBtn->isEnabled());
}

}  // namespace
}  // namespace lexivane
