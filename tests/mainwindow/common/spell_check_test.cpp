/*
 * Tests the word-list spell check through a scripted dialog. SetUp marks start-up as done, Load
 * fills the list with words, clues, topic and extra information, and each spelling question is
 * answered by a handler queued on dialogs. That handler checks the SpellDialog's shown word and
 * returns one of its result codes. The cases cover Change writing a suggestion into the grid,
 * topic and extra information being checked before clues, Cancel stopping the check, Add and
 * Ignore All lasting, the dictionary's single-byte encoding, and no check before start-up or
 * without a list.
 */
#include <QLabel>
#include <QListWidget>

#include "mainwindow/common/spell_check.h"
#include "mainwindow/common/spell_dialog.h"
#include "mainwindow/common/speller.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"

namespace lexivane::test {
namespace {

class SpellCheckTest : public WordListPageTest {
 protected:
  // The check runs only with InitDone set. TearDown clears it again so no other test starts with
  // it on.
  void SetUp() override { InitDone = true; }
  void TearDown() override { InitDone = false; }

  // Answers the next spelling question for `word` with `answer`.
  void Answer(const QString& word, int answer) {
    // The handler gets the shown dialog and returns the result code that stands for the button
    // pressed.
    dialogs->RunDialog([word, answer](QDialog& d) {
      auto& spell = static_cast<SpellDialog&>(d);
      EXPECT_EQ(spell.NotFoundLabel->text(), word);
      return answer;
    });
  }
};

TEST_F(SpellCheckTest, ChangeWritesTheChosenSuggestionIntoTheCell) {
  Load({{"cat", "a loyal pet"}, {"dog", "we recieve mail"}}, "Animals", "Farm and wild");
  dialogs->RunDialog([this](QDialog& d) {
    auto& spell = static_cast<SpellDialog&>(d);
    EXPECT_EQ(wl.WLTable->currentRow(), 1) << "the grid shows the cell being checked";
    EXPECT_EQ(wl.WLTable->currentColumn(), 2);
    EXPECT_EQ(spell.NotFoundLabel->text(), "recieve");
    const auto offered = spell.SuggestionsList->findItems("receive", Qt::MatchExactly);
    EXPECT_EQ(offered.size(), 1);
    // Guarded so that a missing suggestion fails the EXPECT above instead of dereferencing an
    // empty list.
    if (!offered.isEmpty()) spell.SuggestionsList->setCurrentItem(offered.front());
    return static_cast<int>(SpellDialog::Change);
  });
  wl.SpellBtnClick();
  EXPECT_EQ(Clue(2), "we receive mail");
  // Copies the grid back into the list. Index 2 of WLClueList is the same entry as grid row
  // Clue(2).
  wl.GridToWordList();
  EXPECT_EQ(WLClueList.at(2), "we receive mail");
}

TEST_F(SpellCheckTest, ChecksTopicAndExtraInformationFirstAndStopsAtCancel) {
  Load({{"cat", "a smal pet"}}, "Animuls", "Farm and wyld");
  Answer("Animuls", SpellDialog::Ignore);
  // Cancel on the extra information ends the check before any clue, so the misspelt clue stays as
  // it was.
  Answer("wyld", SpellDialog::Cancel);
  wl.SpellBtnClick();
  EXPECT_EQ(Clue(1), "a smal pet");
}

TEST_F(SpellCheckTest, AddedAndIgnoredWordsPassEveryLaterCheck) {
  Load({{"Quenfarix", "a made-up zorblat"}});
  Answer("Quenfarix", SpellDialog::Add);
  Answer("zorblat", SpellDialog::IgnoreAll);
  wl.SpellBtnClick();
  // Ignore All lasts the program's run, Add for good: no question now.
  wl.SpellBtnClick();
  // A freshly made Speller still knows the word, so Add was written to the personal list on disk.
  EXPECT_TRUE(Speller().Known("Quenfarix")) << "as after a restart";
  EXPECT_NE(ReadBytes(PersonalWordListPath()).find("Quenfarix"), std::string::npos);
}

TEST_F(SpellCheckTest, WordsGoToTheDictionaryInItsOwnEncoding) {
  // A raw Windows-1252 byte, not UTF-8, so the test passes the same bytes the dictionary uses.
  const std::string zoe = "Zo\xeb";  // Windows-1252
  {
    Speller speller;
    EXPECT_FALSE(speller.Known(zoe));
    const auto offered = speller.Suggestions("na\xefve");
    EXPECT_NE(std::find(offered.begin(), offered.end(), "naive"), offered.end());
    // The speller is destroyed at the block's end, before SpellCheckTexts and the new Speller
    // below use the word.
    speller.AddToPersonal(zoe);
  }
  std::string text = "Zo\xeb was here";
  EXPECT_TRUE(SpellCheckTexts({&text}));  // no question: the added word is known
  EXPECT_TRUE(Speller().Known(zoe));
}

TEST_F(SpellCheckTest, NothingIsCheckedBeforeStartUpOrWithoutAList) {
  wl.SpellBtnClick();
  Load({{"cat", "a smal pet"}});
  InitDone = false;
  wl.SpellBtnClick();
  // Neither click, before start-up or with InitDone cleared, opened any dialog.
  EXPECT_TRUE(dialogs->Log().empty());
}

}  // namespace
}  // namespace lexivane::test
