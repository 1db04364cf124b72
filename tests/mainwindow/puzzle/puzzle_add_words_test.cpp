/*
 * Tests the button that adds the words of another list file to a crossword or kriss kross layout
 * that is already built. Each test builds from the farm list, queues on the scripted dialogs the
 * file choice and any notice or error the addition will raise, clicks the button, and then
 * compares the placed words, the letter grid, the labels, the enabled controls and the shared
 * globals with what the build left. Answers must be queued before the click, because the click
 * uses them up; what was shown is read back through Texts or Log.
 */
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <filesystem>
#include <fstream>

#include "data/settings.h"
#include "engine/puzzle_grid.h"
#include "pages/page_model.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "tests/mainwindow/puzzle/puzzle_page_fixture.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

using test::ScriptedDialogs;

class PuzzleAddWordsTest : public test::PuzzlePageTest {
 protected:
  // An ASSERT inside this void helper only returns from the helper, so a failed build still lets
  // the calling test run on.
  void Build(QAction* kind) {
    LoadList("farm");
    kind->trigger();
    ASSERT_GE(PuzPlacedCount, 2);
  }
  // Adds the words of `file`; `answer` queues the dialog that follows.
  void Add(const std::string& file, void (test::ScriptedDialogs::*answer)() = nullptr) {
    // The file choice is queued before any notice or error answer because the open dialog comes
    // first in the addition.
    dialogs_->ChooseOpen(ListPath(file));
    // A member pointer lets each caller queue ExpectNotice or ExpectError without a lambda; null
    // queues nothing after the file choice.
    if (answer != nullptr) ((*dialogs_).*answer)();
    Opt().AddWLtoCWPBtn->click();
  }
};

TEST_F(PuzzleAddWordsTest, TwoAdditionsExtendTheLayoutTwice) {
  Build(test::MenuEntry(form_, "CrosswordPuzzle1"));
  const int own = PuzPlacedCount;
  // The candidate label is kept so that the end of the test can show an addition starts no new
  // candidate search.
  const QString candidate = Opt().PuzFormCntLbl->text();
  Add("more.wlc");
  const int once = PuzPlacedCount;
  EXPECT_GT(once, own);
  Add("again.wlc");
  EXPECT_GT(PuzPlacedCount, once);
  EXPECT_EQ(Opt().PuzWdCntLbl->text(), QString("%1 Words").arg(PuzPlacedCount));
  EXPECT_EQ(test::Pane(form_, "StatusWC")->text(), QString("%1 Words Used").arg(PuzPlacedCount));
  EXPECT_EQ(Opt().PuzFormCntLbl->text(), candidate);
  // Slot 0 of the placed words is unused, so the vector holds one more entry than the count.
  EXPECT_EQ(static_cast<int>(PuzPlacedWords.size()) - 1, PuzPlacedCount);
  EXPECT_FALSE(Opt().CwpPrevBtn->isEnabled());
  EXPECT_FALSE(Opt().CwpNextBtn->isEnabled());
  EXPECT_FALSE(Opt().PuzNumSpinner->isEnabled());
  EXPECT_FALSE(Page().ProgPrnMultiBtn->isEnabled());
  EXPECT_EQ(test::Pane(form_, "StatusJ")->text(), "");
  // The loaded list keeps its name and stays unmodified: the added file extends the layout, not
  // the list.
  EXPECT_EQ(WLName1, "farm");
  EXPECT_EQ(WLModified, 0);
}

TEST_F(PuzzleAddWordsTest, TheWordBankListsOldAndNewWordsSorted) {
  Build(test::MenuEntry(form_, "KrissKrossWords1"));
  Add("more.wlc");
  // Both lists are 1-based, so element 0 is skipped. Only the placed words are sorted here; the
  // bank must already be in order.
  StringList bank(ActAuxList.begin() + 1, ActAuxList.end());
  StringList placed(PuzPlacedWords.begin() + 1, PuzPlacedWords.end());
  EXPECT_TRUE(std::is_sorted(bank.begin(), bank.end()));
  std::sort(placed.begin(), placed.end());
  EXPECT_EQ(bank, placed);
  EXPECT_NE(std::find(bank.begin(), bank.end(), "HORSE"), bank.end());
  EXPECT_NE(std::find(bank.begin(), bank.end(), "GOOSE"), bank.end());
}

TEST_F(PuzzleAddWordsTest, KnownWordsChangeNothing) {
  Build(test::MenuEntry(form_, "CrosswordPuzzle1"));
  const TPuzGrid letters = PuzLetterGrid;
  const int count = PuzPlacedCount;
  // Setting a page number other than 1 lets the test see the page drawn again, even though no word
  // was added.
  ActPageNo = 5;
  Add("known.wlc");
  EXPECT_EQ(PuzLetterGrid, letters);
  EXPECT_EQ(PuzPlacedCount, count);
  EXPECT_EQ(ActPageNo, 1) << "drawn again";
}

TEST_F(PuzzleAddWordsTest, AListWithAMissingClueAddsNothing) {
  Build(test::MenuEntry(form_, "CrosswordPuzzle1"));
  const TPuzGrid letters = PuzLetterGrid;
  const int count = PuzPlacedCount;
  Add("noclue.wlc", &ScriptedDialogs::ExpectNotice);
  EXPECT_EQ(dialogs_->Texts(ScriptedDialogs::Kind::Notice),
            QStringList{"noclue.wlc is missing clues."});
  EXPECT_EQ(PuzLetterGrid, letters);
  EXPECT_EQ(PuzPlacedCount, count);
  // The topic stays Farm, so the refused file did not replace the loaded list's details.
  EXPECT_EQ(WLTopic, "Farm");
}

// A word holding "#", the grid's block mark, is named and not added; the
// other words of the list are.
TEST_F(PuzzleAddWordsTest, WordsHoldingTheBlockMarkAreNamedAndNotAdded) {
  for (const char* kind : {"CrosswordPuzzle1", "KrissKrossFirstLetter1"}) {
    SCOPED_TRACE(kind);
    // Clearing the previous kind makes the second kind build its own layout instead of presenting
    // the crossword's.
    PrevActivity = 0;
    Build(test::MenuEntry(form_, kind));
    const int own = PuzPlacedCount;
    // Only notices from this pass are compared, so the count of earlier ones is taken first.
    const auto before = dialogs_->Texts(ScriptedDialogs::Kind::Notice).size();
    Add("sharps.wlc", &ScriptedDialogs::ExpectNotice);
    EXPECT_EQ(dialogs_->Texts(ScriptedDialogs::Kind::Notice).mid(before),
              QStringList{"\"C#\" and \"F#minor\" are left out of the puzzle: a word containing "
                          "\"#\" cannot be placed in a puzzle grid."});
    EXPECT_GT(PuzPlacedCount, own);
    const StringList placed(PuzPlacedWords.begin() + 1, PuzPlacedWords.end());
    for (const std::string& word : placed) EXPECT_EQ(word.find('#'), std::string::npos) << word;
    // Each run of letters in the grid must be a whole placed word, which shows that no word was
    // broken by the block mark.
    for (const std::string& run : test::LetterRuns())
      EXPECT_NE(std::find(placed.begin(), placed.end(), run), placed.end()) << run;
  }
}

// The layout takes at most 202 words to add at a time: of a longer list the
// teacher learns how many were left out, counting only the words that are
// not in the puzzle yet.
TEST_F(PuzzleAddWordsTest, ALongListSaysHowManyWordsWereLeftOut) {
  struct Case {
    const char* file;
    int newWords;        // after the words already placed, which the file holds first
    const char* notice;  // null: none
  };
  const Case cases[] = {
      {"long.WL", 202, nullptr},
      {"long.WL", 203,
       "long.WL holds 203 words that are not in the puzzle yet. Only the first 202 of them were "
       "tried; the last word was left out."},
      {"long.WL", 250,
       "long.WL holds 250 words that are not in the puzzle yet. Only the first 202 of them were "
       "tried; the last 48 were left out."},
      {"long.wlc", 250,
       "long.wlc holds 250 words that are not in the puzzle yet. Only the first 202 of them were "
       "tried; the last 48 were left out."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.newWords));
    Build(test::MenuEntry(form_, "CrosswordPuzzle1"));
    const int own = PuzPlacedCount;
    // The file starts with the words already placed, so only the generated ones count as new.
    std::vector<std::string> words(PuzPlacedWords.begin() + 1, PuzPlacedWords.end());
    for (int i = 0; i < c.newWords; ++i)
      words.push_back({'Q', static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)});
    // The .WL form starts with a space, the word count and a quoted topic, then gives each word
    // and its clue quoted back to back, as in "QAA""a clue". The .wlc form starts with "Long," and
    // then has one word,clue line per entry.
    const bool older = std::string(c.file).ends_with(".WL");
    std::string bytes = older ? " " + std::to_string(words.size()) + "\r\n\"Long\"\r\n"
                              : "Long,\r\n";
    for (const std::string& word : words)
      bytes += older ? "\"" + word + "\"\"a clue\"\r\n" : word + ",a clue\r\n";
    const std::filesystem::path path = test::TempHome() / c.file;
    // Writing in binary keeps the CRLF endings exactly as built.
    std::ofstream(path, std::ios::binary) << bytes;

    const auto before = dialogs_->Texts(ScriptedDialogs::Kind::Notice).size();
    dialogs_->ChooseOpen(QString::fromStdString(path.string()));
    if (c.notice != nullptr) dialogs_->ExpectNotice();
    Opt().AddWLtoCWPBtn->click();
    // With 202 new words there is no notice. With 203, one word is left out. With 250, 250 − 202 =
    // 48 are left out.
    EXPECT_EQ(dialogs_->Texts(ScriptedDialogs::Kind::Notice).mid(before),
              c.notice != nullptr ? QStringList{c.notice} : QStringList{});
    EXPECT_GT(PuzPlacedCount, own);
    EXPECT_LE(PuzPlacedCount, kMaxWords);
    EXPECT_EQ(Opt().PuzWdCntLbl->text(), QString("%1 Words").arg(PuzPlacedCount));
    EXPECT_EQ(WLName1, "farm");
    ASSERT_TRUE(dialogs_->AllAnswered());
  }
}

TEST_F(PuzzleAddWordsTest, AnotherKindShowsTheExtendedLayoutAsItStands) {
  Build(test::MenuEntry(form_, "CrosswordPuzzle1"));
  Add("more.wlc");
  const TPuzGrid letters = PuzLetterGrid;
  const StringList placed = PuzPlacedWords;
  test::MenuEntry(form_, "KrissKrossClues1")->trigger();
  EXPECT_EQ(PuzLetterGrid, letters);
  EXPECT_EQ(PuzPlacedWords, placed);
  EXPECT_EQ(static_cast<int>(ActAuxList.size()) - 1, PuzPlacedCount);
  // Coming back from another kind presents the stored layout; it does not search again from the
  // added words.
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  EXPECT_EQ(PuzPlacedWords, placed) << "no rebuild from the added words alone";
  EXPECT_GE(PuzAcrossCount + PuzDownCount, PuzPlacedCount);
  EXPECT_TRUE(PuzzleArea::LayoutExtendedByAddition());

  // A new build ends the addition.
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  EXPECT_FALSE(PuzzleArea::LayoutExtendedByAddition());
  EXPECT_TRUE(Opt().CwpNextBtn->isEnabled());
}

TEST_F(PuzzleAddWordsTest, AFileThatIsNoWordListIsRefusedByName) {
  Build(test::MenuEntry(form_, "CrosswordPuzzle1"));
  const TPuzGrid letters = PuzLetterGrid;
  const StringList placed = PuzPlacedWords;
  Add("more.csv", &ScriptedDialogs::ExpectError);
  ASSERT_EQ(dialogs_->Texts(ScriptedDialogs::Kind::Error).size(), 1);
  EXPECT_TRUE(dialogs_->Texts(ScriptedDialogs::Kind::Error)[0].startsWith("more.csv "));
  EXPECT_EQ(PuzLetterGrid, letters);
  EXPECT_EQ(PuzPlacedWords, placed);
  // The extension of the loaded list is untouched by the refused file.
  EXPECT_EQ(WordListExt, ".wlc");
  EXPECT_TRUE(Opt().CwpNextBtn->isEnabled());
}

TEST_F(PuzzleAddWordsTest, TheDialogOffersTheFileTypesOfTheOpenDialog) {
  Build(test::MenuEntry(form_, "CrosswordPuzzle1"));
  // An empty path cancels each dialog. The open dialog of the word list and the one of the
  // addition are both logged, so their filters can be compared.
  dialogs_->ChooseOpen(QString());
  form_.WordList->OpenWLBtnClick();
  dialogs_->ChooseOpen(QString());
  Opt().AddWLtoCWPBtn->click();
  const auto& shown = dialogs_->Log();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[0].filter.startsWith("Word List Files (*.wlc)"));
  EXPECT_EQ(shown[1].filter, shown[0].filter);
}

// After an addition, refused or not, a size change builds afresh: no
// error is left over, and every form of the new search can be printed.
class SizeChangeAfterAdditionTest : public PuzzleAddWordsTest,
                                    public ::testing::WithParamInterface<const char*> {};

TEST_P(SizeChangeAfterAdditionTest, RebuildsWithTheControlsOfABuild) {
  Build(test::MenuEntry(form_, "CrosswordPuzzle1"));
  const std::string file = GetParam();
  // Only the file without clues raises a notice during the addition itself.
  Add(file, file == "noclue.wlc" ? &ScriptedDialogs::ExpectNotice : nullptr);
  // Lowering the column count raises the resizing notice, so its answer is queued before the value
  // changes.
  dialogs_->ExpectNotice();
  Opt().PuzTotalColumns->setValue(Opt().PuzTotalColumns->value() - 1);
  EXPECT_EQ(dialogs_->Log().back().text, "Click Activity button when resizing is finished.");
  EXPECT_FALSE(PuzzleArea::LayoutExtendedByAddition());
  EXPECT_GE(PuzPlacedCount, 2);
  // A fresh search starts at candidate 1, with stepping, the forms spinner and multi-print enabled
  // again.
  EXPECT_EQ(PuzCandIndex, 1);
  EXPECT_EQ(Opt().PuzFormCntLbl->text(), QString("1 of %1").arg(PuzCandCount));
  EXPECT_TRUE(Opt().CwpPrevBtn->isEnabled());
  EXPECT_TRUE(Opt().CwpNextBtn->isEnabled());
  EXPECT_TRUE(Page().ProgPrnMultiBtn->isEnabled());
  EXPECT_TRUE(Opt().PuzNumSpinner->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Additions, SizeChangeAfterAdditionTest,
                         ::testing::Values("noclue.wlc", "more.wlc"));

TEST_F(PuzzleAddWordsTest, CancellingTheDialogDoesNothing) {
  Build(test::MenuEntry(form_, "CrosswordPuzzle1"));
  const int count = PuzPlacedCount;
  // An empty path stands for a cancelled dialog: the layout and the controls of the build must
  // stay as they were.
  dialogs_->ChooseOpen(QString());
  Opt().AddWLtoCWPBtn->click();
  EXPECT_EQ(PuzPlacedCount, count);
  EXPECT_TRUE(Opt().CwpNextBtn->isEnabled());
  EXPECT_FALSE(PuzzleArea::LayoutExtendedByAddition());
}

}  // namespace
}  // namespace lexivane
