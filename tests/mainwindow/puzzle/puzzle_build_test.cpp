#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <string>

#include "data/settings.h"
#include "data/sudoku_file.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/widgets/grid_cell_delegate.h"
#include "tests/mainwindow/puzzle/puzzle_page_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

using test::ScriptedDialogs;

class PuzzleBuildTest : public test::PuzzlePageTest {
 protected:
  QStringList Notices() { return dialogs_->Texts(ScriptedDialogs::Kind::Notice); }
};

TEST_F(PuzzleBuildTest, KrissKrossAfterCrosswordShowsTheSameLayoutWithAWordBank) {
  LoadList("farm");
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  ASSERT_GE(PuzCandCount, 2);
  Opt().CwpNextBtn->click();
  ASSERT_EQ(PuzCandIndex, 2);
  const TPuzGrid letters = PuzLetterGrid;
  const int col = CWPStartCol, row = CWPStartRow, count = PuzCandCount;

  Page().RzToolbarButton16->click();
  EXPECT_EQ(CurActivity, kActKrissKrossClues);
  EXPECT_EQ(PuzLetterGrid, letters);
  EXPECT_EQ(PuzCandIndex, 2);
  EXPECT_EQ(PuzCandCount, count);
  EXPECT_EQ(CWPStartCol, col);
  EXPECT_EQ(CWPStartRow, row);
  EXPECT_EQ(Opt().PuzFormCntLbl->text(), QString("2 of %1").arg(count));
  EXPECT_EQ(static_cast<int>(ActAuxList.size()) - 1, PuzPlacedCount);
  EXPECT_EQ(Page().ProgTypeLbl->text(), QString::fromStdString(ActivityNames[17]));
  EXPECT_EQ(form_.windowTitle(), "LEXIVANE - Kriss Kross - Clues - farm");
  EXPECT_FALSE(Opt().PuzRemDirCBox->isHidden());
  EXPECT_TRUE(Opt().PuzRectangleCBox->isHidden());
  EXPECT_TRUE(dialogs_->Log().empty());
}

TEST_F(PuzzleBuildTest, TheSameKindAgainSearchesAnew) {
  LoadList("farm");
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  Opt().CwpNextBtn->click();
  ASSERT_EQ(PuzCandIndex, 2);
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  EXPECT_EQ(PuzCandIndex, 1);
  EXPECT_EQ(Opt().PuzFormCntLbl->text(), QString("1 of %1").arg(PuzCandCount));
  EXPECT_EQ(Opt().PuzWdCntLbl->text(), QString("%1 Words").arg(PuzPlacedCount));
  EXPECT_EQ(test::Pane(form_, "StatusWC")->text(), QString("%1 Words Used").arg(PuzPlacedCount));
  EXPECT_EQ(test::Pages(form_, "MainPageControl")->currentWidget(),
            test::Page(form_, "PrintActPg"));
}

// Presenting the layout again for another kind, from the menu while the
// word list is being edited, still goes to the puzzle.
TEST_F(PuzzleBuildTest, AnotherKindFromTheMenuShowsThePuzzlePage) {
  LoadList("farm");
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  test::Pages(form_, "MainPageControl")->setCurrentWidget(test::Page(form_, "WLGridPage"));
  test::MenuEntry(form_, "KrissKrossFirstLetter1")->trigger();
  EXPECT_EQ(test::Pages(form_, "MainPageControl")->currentWidget(),
            test::Page(form_, "PrintActPg"));
  EXPECT_EQ(CurActivity, kActKrissKrossFirstLetter);
  EXPECT_FALSE(test::MenuEntry(form_, "Paste1")->isEnabled());
}

TEST_F(PuzzleBuildTest, AKindAfterASudokuBuildsItsOwnLayout) {
  LoadList("farm");
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  test::MenuEntry(form_, "SudokuPuzzle1")->trigger();
  EXPECT_EQ(PrevActivity, kActSudoku);
  EXPECT_EQ(PuzCandCount, 0);
  EXPECT_EQ(SudPuzzleLine.size(), 81u);
  EXPECT_EQ(Page().PrnActSetNBook->currentWidget(), Page().SudokuPg);

  test::MenuEntry(form_, "KrissKrossWords1")->trigger();
  EXPECT_EQ(PrevActivity, kActKrissKrossWords);
  EXPECT_GE(PuzCandCount, 1);
  EXPECT_EQ(PuzCandIndex, 1);
  EXPECT_GE(PuzPlacedCount, 2);
  EXPECT_EQ(Page().PrnActSetNBook->currentWidget(), Page().PuzPg);
  EXPECT_EQ(ActAuxList.at(1).find(' '), std::string::npos) << "a word bank of words";
}

TEST_F(PuzzleBuildTest, CandidateButtonsOnlyBeepAtTheEnds) {
  LoadList("farm");
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  const QString first = QString("1 of %1").arg(PuzCandCount);
  Opt().PuzFormCntLbl->setText("stale");
  Opt().CwpPrevBtn->click();
  EXPECT_EQ(dialogs_->beeps, 1);
  EXPECT_EQ(Opt().PuzFormCntLbl->text(), first);

  while (PuzCandIndex < PuzCandCount) Opt().CwpNextBtn->click();
  const TPuzGrid last = PuzLetterGrid;
  Opt().PuzFormCntLbl->setText("stale");
  Opt().CwpNextBtn->click();
  EXPECT_EQ(dialogs_->beeps, 2);
  EXPECT_EQ(PuzLetterGrid, last);
  EXPECT_EQ(Opt().PuzFormCntLbl->text(), QString("%1 of %1").arg(PuzCandCount));
  EXPECT_EQ(CWPStartCol, PuzCandCol[PuzCandCount]);
}

TEST_F(PuzzleBuildTest, PickingFailuresShowTheirMessageAndBuildNothing) {
  LoadList("one");
  dialogs_->ExpectNotice();
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  EXPECT_EQ(dialogs_->Texts(ScriptedDialogs::Kind::Notice),
            QStringList{"Error - Not Enough Words"});
  EXPECT_EQ(PuzPlacedCount, 0);
  EXPECT_FALSE(Opt().AddWLtoCWPBtn->isEnabled());

  // Another kind then presents nothing and says nothing.
  test::MenuEntry(form_, "KrissKrossClues1")->trigger();
  EXPECT_EQ(Opt().PuzWdCntLbl->text(), "0 Words");
  EXPECT_EQ(Opt().PuzFormCntLbl->text(), "0 of 0");
}

const char kMusicLeftOut[] =
    "\"F#minor\" and \"C#\" are left out of the puzzle: a word containing \"#\" cannot be "
    "placed in a puzzle grid.";

// "#" is the grid's block mark: a word holding it would be laid out broken,
// so every kind leaves it out and says so; each run of letters in the grid
// is then a whole placed word.
TEST_F(PuzzleBuildTest, WordsHoldingTheBlockMarkAreLeftOutWithANotice) {
  for (const char* kind :
       {"CrosswordPuzzle1", "KrissKrossClues1", "KrissKrossFirstLetter1", "KrissKrossWords1"}) {
    SCOPED_TRACE(kind);
    const auto before = Notices().size();
    PrevActivity = 0;  // each kind searches anew
    LoadList("music");
    dialogs_->ExpectNotice();
    test::MenuEntry(form_, kind)->trigger();
    EXPECT_EQ(Notices().mid(before), QStringList{kMusicLeftOut});
    ASSERT_GE(PuzPlacedCount, 2);
    const StringList placed(PuzPlacedWords.begin() + 1, PuzPlacedWords.end());
    for (const std::string& word : placed) EXPECT_EQ(word.find('#'), std::string::npos) << word;
    for (const std::string& run : test::LetterRuns())
      EXPECT_NE(std::find(placed.begin(), placed.end(), run), placed.end()) << run;
  }
}

// A teacher is told once for the list: New, the same kind again or another
// kind leave out the same words and say nothing; an edit that changes them,
// or opening the list again, names them anew.
TEST_F(PuzzleBuildTest, TheLeftOutWordsAreNamedOnceForTheList) {
  LoadList("music");
  dialogs_->ExpectNotice();
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  test::MenuEntry(form_, "KrissKrossClues1")->trigger();
  test::MenuEntry(form_, "KrissKrossClues1")->trigger();
  for (int i = 0; i < 5; ++i) Page().ProgNewActBtn->click();
  EXPECT_EQ(Notices(), QStringList{kMusicLeftOut});
  ASSERT_GE(PuzPlacedCount, 2);

  QTableWidget* grid = form_.WordList->WLTable;
  ASSERT_EQ(grid->model()->index(1, 1).data().toString(), "scale");
  QLineEdit typed("G#");
  form_.WordList->WLTableEditor->setModelData(&typed, grid->model(), grid->model()->index(1, 1));
  dialogs_->AnswerNo();  // "Save Word List changes before proceeding?"
  dialogs_->ExpectNotice();
  test::MenuEntry(form_, "KrissKrossClues1")->trigger();
  EXPECT_EQ(Notices().mid(1),
            QStringList{"\"F#minor\", \"G#\" and \"C#\" are left out of the puzzle: a word "
                        "containing \"#\" cannot be placed in a puzzle grid."});

  LoadList("music");
  dialogs_->ExpectNotice();
  test::MenuEntry(form_, "KrissKrossClues1")->trigger();
  EXPECT_EQ(Notices().mid(2), QStringList{kMusicLeftOut});
  EXPECT_TRUE(dialogs_->AllAnswered());
}

// A resize builds again from the same list without naming them once more.
TEST_F(PuzzleBuildTest, AResizeDoesNotNameTheLeftOutWordsAgain) {
  LoadList("music");
  dialogs_->ExpectNotice();
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  ASSERT_GE(PuzPlacedCount, 2);
  dialogs_->ExpectNotice();
  Opt().PuzTotalColumns->setValue(CWPTotalCols - 1);
  EXPECT_EQ(Notices(), (QStringList{kMusicLeftOut,
                                    "Click Activity button when resizing is finished."}));
  EXPECT_GE(PuzPlacedCount, 2);
}

// Leaving the words out can leave too few: the teacher is told both.
TEST_F(PuzzleBuildTest, TooFewWordsAfterLeavingOutSaysBoth) {
  LoadList("sharp");
  dialogs_->ExpectNotice();
  dialogs_->ExpectNotice();
  test::MenuEntry(form_, "KrissKrossWords1")->trigger();
  EXPECT_EQ(dialogs_->Texts(ScriptedDialogs::Kind::Notice),
            (QStringList{"\"C#\" is left out of the puzzle: a word containing \"#\" cannot be "
                         "placed in a puzzle grid.",
                         "Error - Not Enough Words"}));
  EXPECT_EQ(PuzPlacedCount, 0);

  // The words left out explain the error, so each try names them with it.
  dialogs_->ExpectNotice();
  dialogs_->ExpectNotice();
  test::MenuEntry(form_, "KrissKrossWords1")->trigger();
  EXPECT_EQ(dialogs_->Texts(ScriptedDialogs::Kind::Notice).size(), 4);
  EXPECT_TRUE(dialogs_->AllAnswered());
}

TEST_F(PuzzleBuildTest, FormsCountIsHeldToTheCandidates) {
  LoadList("five");
  // A small grid leaves few start cells to choose from.
  CWPTotalCols = 5;
  CWPTotalRows = 3;
  CWPForms = 8;
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  ASSERT_GE(PuzCandCount, 1);
  ASSERT_LT(PuzCandCount, 8);
  EXPECT_EQ(CWPForms, PuzCandCount);
  EXPECT_EQ(Opt().PuzNumSpinner->maximum(), PuzCandCount);
  Opt().PuzNumSpinner->setValue(40);
  EXPECT_EQ(CWPForms, PuzCandCount);
}

// New gives other words the lead: it picks from the loaded list turned three
// entries further each time, while the list keeps its order, so nothing
// about it is to be saved. A puzzle command picks from the list's order again.
TEST_F(PuzzleBuildTest, NewPicksFromTheListTurnedAndLeavesItsOrder) {
  LoadList("five");
  const StringList loaded = WLWordList;
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  Page().ProgNewActBtn->click();
  const StringList turned = {"", "LEMON", "MELON", "APPLE", "PEARL", "PLATE"};
  EXPECT_EQ(PickWordList, turned);
  EXPECT_EQ(WLWordList, loaded);
  EXPECT_EQ(WLModified, 0);
  EXPECT_EQ(PuzCandIndex, 1);
  EXPECT_GE(PuzPlacedCount, 2);

  Page().ProgNewActBtn->click();
  const StringList turnedAgain = {"", "PEARL", "PLATE", "LEMON", "MELON", "APPLE"};
  EXPECT_EQ(PickWordList, turnedAgain);
  // A new size builds the puzzle again from the same words.
  dialogs_->ExpectNotice();
  Opt().PuzTotalColumns->setValue(CWPTotalCols - 1);
  EXPECT_EQ(PickWordList, turnedAgain);
  EXPECT_EQ(WLWordList, loaded);

  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  EXPECT_EQ(PickWordList, (StringList{"", "APPLE", "PEARL", "PLATE", "LEMON", "MELON"}));
  EXPECT_EQ(WLModified, 0);
}

TEST_F(PuzzleBuildTest, NewDoesNothingWithNoPageReady) {
  LoadList("five");
  ActPageReady = 0;
  CurActivity = kActCrossword;
  const StringList before = WLWordList;
  Page().ProgNewActBtn->click();
  EXPECT_EQ(WLWordList, before);
  EXPECT_EQ(PuzPlacedCount, 0);
  EXPECT_EQ(ActPageReady, 0);
}

TEST_F(PuzzleBuildTest, NewOnASudokuMakesAnotherPair) {
  test::MenuEntry(form_, "SudokuPuzzle1")->trigger();
  const std::string first = SudPuzzleLine;
  Page().ProgNewActBtn->click();
  EXPECT_EQ(SudPuzzleLine.size(), 81u);
  EXPECT_NE(SudPuzzleLine, first);
  EXPECT_EQ(form_.windowTitle(), "LEXIVANE - Sudoku");
}

}  // namespace
}  // namespace lexivane
