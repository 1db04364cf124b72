/*
 * Tests reading and writing word list files through the word list page: Save and Save As, Open,
 * Merge, Import, Close and New. It checks what each leaves in WLDrive, WLName1 and WordListExt,
 * which name the list's file for the next start. The file chooser's answer is queued before each
 * command, and the scripted dialogs record what was asked. The current format is a topic line
 * followed by word,clue lines. The older one starts with a space and the entry count and then a
 * quoted topic, followed by each entry as two quoted strings, with all lines ended by CR LF.
 */
#include "data/sudoku_file.h"
#include "platform/errors.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

namespace fs = std::filesystem;

class WordListFilesTest : public WordListPageTest {
 protected:
  // A folder other than the documents folder, so saving or opening there sets WLDrive to it.
  void SetUp() override { fs::create_directories(Other()); }
  fs::path Other() const { return TempHome() / "other"; }
};

// The second word holds double quotes and the third entry has no clue.
const Entries kAnimals = {{"cat", "a small pet"}, {"say \"moo\"", "cow, big"}, {"ox", ""},
                          {"ice cream", "cold"}};

// One save: the name typed in the save dialog, the file that must then exist and the bytes it must
// start with.
struct SaveCase {
  const char* typed;
  const char* written;
  const char* firstLine;
  const char* ext;  // the list's file is the one written, for the next start
};

TEST_F(WordListFilesTest, SaveWritesTheFormatOfTheChosenExtension) {
  const SaveCase cases[] = {
      {"list.wlc", "list.wlc", "Topic\r\ncat,", ".wlc"},
      {"list", "list.wlc", "Topic\r\ncat,", ".wlc"},  // no extension: the current format
      {"old.wl", "old.WL", " 3\r\n\"Topic\"", ".wl"},  // the older format, its own capitals
      {"older.WLX", "older.WL", " 3\r\n", ".wl"},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.typed);
    fs::remove_all(Other());  // no file to replace, so no question
    fs::create_directories(Other());
    Load({{"cat", "a pet"}, {"cow", "moo"}, {"ox", "carts"}});
    // Set again for each case, since an earlier case left .wl.
    WordListExt = ".wlc";
    dialogs->ChooseSave(Q(Other() / c.typed));
    wl.SaveWLBtnClick();
    ASSERT_TRUE(fs::exists(Other() / c.written));
    // rfind from position 0 can match only at the start, so 0 means the file begins with the
    // expected bytes.
    EXPECT_EQ(ReadBytes(Other() / c.written).rfind(c.firstLine, 0), 0u);
    EXPECT_EQ(WordListExt, c.ext);
    // WLDrive is the chosen folder with a trailing slash.
    EXPECT_EQ(WLDrive, Other().string() + "/");
    EXPECT_EQ(test::Pane(form, "StatusJ")->text(), "3 Words Available");
  }
}

// A list in the older format is read whole however long it is: the grid
// shows every entry, a save in either format writes them all, and a merge
// adds them all.
TEST_F(WordListFilesTest, AnOlderFormatListIsOpenedSavedAndMergedWhole) {
  // Counts on both sides of the grid's first 200 rows, up to 250.
  for (const int entries : {3, 202, 203, 250}) {
    SCOPED_TRACE(entries);
    // A fresh scope for each count keeps the answers of one count from reaching the next.
    ScriptedDialogsScope answers;
    fs::remove_all(Other());
    fs::create_directories(Other());
    // Both files are built from the same entries. For 3, the older one begins "
    // 3\r\n\"Long\"\r\n\"word1\"\"clue1\"\r\n" and the current one "Long\r\nword1,clue1\r\n".
    std::string older = " " + std::to_string(entries) + "\r\n\"Long\"\r\n";
    std::string current = "Long\r\n";
    for (int i = 1; i <= entries; ++i) {
      const std::string n = std::to_string(i);
      older += "\"word" + n + "\"\"clue" + n + "\"\r\n";
      current += "word" + n + ",clue" + n + "\r\n";
    }
    WriteBytes(Other() / "long.WL", older);
    const std::string last = std::to_string(entries);

    answers->ChooseOpen(Q(Other() / "long.WL"));
    wl.OpenWLBtnClick();
    EXPECT_EQ(WLWordCount, entries);
    EXPECT_EQ(Word(entries), "word" + last);
    EXPECT_EQ(Clue(entries), "clue" + last);
    // The row after the last entry is empty, so nothing beyond the file is shown.
    EXPECT_EQ(Word(entries + 1), "");
    EXPECT_EQ(test::Pane(form, "StatusJ")->text(),
              QString::fromStdString(last + " Words Available"));

    answers->ChooseSave(Q(Other() / "copy.wlc"));
    wl.SaveAs1Click();
    // Saving in either format writes back exactly those bytes, and again.wl as typed is written as
    // again.WL.
    EXPECT_EQ(ReadBytes(Other() / "copy.wlc"), current);
    answers->ChooseSave(Q(Other() / "again.wl"));
    wl.SaveAs1Click();
    EXPECT_EQ(ReadBytes(Other() / "again.WL"), older);
    EXPECT_EQ(WLWordCount, entries);

    Load({{"hen", "lays eggs"}});
    answers->ChooseOpen(Q(Other() / "long.WL"));
    wl.MergeWLBtnClick();
    // Merged into a one-entry list, every entry is added after it, with the last at entries + 1.
    EXPECT_EQ(WLWordCount, entries + 1);
    EXPECT_EQ(Word(entries + 1), "word" + last);
    EXPECT_EQ(Clue(entries + 1), "clue" + last);
    EXPECT_TRUE(answers->Texts(Kind::Error).isEmpty());
    WLModified = 0;  // the merged list is not kept
  }
}

// The older format is written only when it holds the list whole. Else
// nothing is written, not even over a file of the name, and no question
// asks about replacing it: the teacher reads what it cannot hold and how to
// keep everything, and the list keeps its changes and its own file.
TEST_F(WordListFilesTest, TheOlderFormatIsWrittenOnlyWhenItHoldsTheListWhole) {
  // typed is the name given in the save dialog and info the list's Extra Info text.
  struct Case {
    const char* typed;
    int entries;       // "word1".."wordN" with clues "clue1"..
    const char* clue;  // typed as the clue of entry 1
    const char* info;
    bool existing;     // a class.WL is there before
    const char* lost;  // the message's list of what it cannot hold; null: written
  };
  // Each of these typed names is written as class.WL in the older format. 202, 203 and 250 entries
  // fit whole, while double quotes in a clue and any Extra Info text cannot be held; each of these
  // is listed on its own line.
  const Case cases[] = {
      {"class.csv", 202, "mended", "", true, nullptr},
      {"class.wl", 203, "mended", "", false, nullptr},
      {"class.txt", 250, "mended", "", true, nullptr},
      {"class.txt", 3, "He said \"moo\" twice", "", true,
       "- the double quotes in entry 1 (word1)"},
      {"class.csv", 3, "mended", "Spring term, unit 3", false, "- the Extra Info text"},
      {"class.sud", 250, "He said \"moo\" twice", "Spring term, unit 3", true,
       "- the double quotes in entry 1 (word1)\n"
       "- the Extra Info text"},
  };
  // An older-format file of one entry with an empty clue, which must survive a refused save
  // unchanged.
  constexpr const char* kOldBytes = " 1\r\n\"Old\"\r\n\"old\"\"\"\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.entries) + " " + c.clue + " " +
                 c.info);
    ScriptedDialogsScope answers;
    fs::remove_all(Other());
    fs::create_directories(Other());
    if (c.existing) WriteBytes(Other() / "class.WL", kOldBytes);
    Entries entries;
    for (int i = 1; i <= c.entries; ++i)
      entries.push_back({"word" + std::to_string(i), "clue" + std::to_string(i)});
    Load(entries, "Class", c.info);
    // Set to values that a written save changes, so a refused save can be seen to leave them.
    WLDrive = "";
    WLName1 = "own";
    WordListExt = ".wlc";
    wl.SetCell(1, 2, c.clue);
    answers->ChooseSave(Q(Other() / c.typed));
    // Answers are queued in the order the dialogs come: Yes to the replace question only when the
    // file already exists, and an error only when something cannot be held.
    if (c.lost == nullptr && c.existing) answers->AnswerYes();
    if (c.lost != nullptr) answers->ExpectError();
    wl.SaveAs1Click();

    if (c.lost == nullptr) {
      const QStringList asked = answers->Texts(Kind::Question);
      EXPECT_EQ(asked, c.existing ? QStringList{"class.WL already exists.\nDo you want to replace it?"}
                                  : QStringList{});
      const std::string written = ReadBytes(Other() / "class.WL");
      // The file starts with the count, the topic and entry 1 with its typed clue; 202 entries
      // give " 202\r\n\"Class\"\r\n\"word1\"\"mended\"\r\n".
      EXPECT_EQ(written.rfind(" " + std::to_string(c.entries) + "\r\n\"Class\"\r\n"
                              "\"word1\"\"mended\"\r\n", 0), 0u) << written;
      const std::string last = "word" + std::to_string(c.entries);
      EXPECT_TRUE(written.ends_with("\r\n\"" + last + "\"\"clue" + std::to_string(c.entries) +
                                    "\"\r\n")) << "every entry is written";
      // A written save leaves the list unmodified and names it class with .wl for the next start.
      EXPECT_EQ(WLModified, 0);
      EXPECT_EQ(WLName1, "class");
      EXPECT_EQ(WordListExt, ".wl");
      continue;
    }
    EXPECT_EQ(answers->Texts(Kind::Error),
              QStringList{QString("Nothing was saved. class.WL would be written in the older word "
                                  "list format, which cannot hold:\n") +
                          c.lost +
                          "\n\nTo keep everything, save the list as a Word List File (*.wlc)."});
    if (c.existing) {
      EXPECT_EQ(ReadBytes(Other() / "class.WL"), kOldBytes);
    } else {
      EXPECT_FALSE(fs::exists(Other() / "class.WL"));
    }
    // A refused save creates neither the typed name nor the older-format name.
    EXPECT_FALSE(fs::exists(Other() / c.typed));
    EXPECT_GT(WLModified, 0) << "the list is still changed";
    EXPECT_EQ(WLDrive, "");
    EXPECT_EQ(WLName1, "own");
    EXPECT_EQ(WordListExt, ".wlc");
    EXPECT_EQ(WLClueList.at(1), c.clue) << "the list in memory is whole";
    EXPECT_EQ(static_cast<int>(WLWordList.size()) - 1, c.entries);
    EXPECT_EQ(WLTopicInfo, c.info);
  }
}

// A list saved in the documents folder leaves WLDrive empty, while the status bar still names the
// file.
TEST_F(WordListFilesTest, SaveInTheDocumentsFolderForgetsTheFolder) {
  Load({{"cat", "a pet"}});
  WLName1 = "pets";
  dialogs->ChooseSave(Q(Documents() / "pets.wlc"));
  wl.SaveWLBtnClick();
  EXPECT_TRUE(fs::exists(Documents() / "pets.wlc"));
  EXPECT_EQ(WLDrive, "");
  EXPECT_EQ(test::Pane(form, "StatusWL")->text(), "pets.wlc");
}

// 250 numbered entries, one clue holding <, &, double quotes and a two-byte UTF-8 character. The
// HTML is a windows-1252 table in which these become entities and one byte, with one row per entry
// and none past 250. The grid keeps its rows, and no .wlc appears.
TEST_F(WordListFilesTest, SaveAsHtmlWritesAnEscapedTableAndKeepsTheRows) {
  LoadNumbered(250);
  wl.SetCell(1, 2, "a < b & \"c\" caf\xc3\xa9");
  dialogs->ChooseSave(Q(Other() / "list.htm"));
  wl.SaveAs1Click();
  EXPECT_EQ(wl.RowCount(), 261);
  EXPECT_EQ(wl.Cell(260, 0), "260");
  const std::string html = ReadBytes(Other() / "list.htm");
  EXPECT_NE(html.find("<meta charset=\"windows-1252\">"), std::string::npos);
  EXPECT_NE(html.find("<th>Clue - Definition</th>"), std::string::npos);
  EXPECT_NE(html.find("<td>a &lt; b &amp; &quot;c&quot; caf\xe9</td>"), std::string::npos);
  EXPECT_NE(html.find("<td>250</td><td>word250</td><td>clue250</td>"), std::string::npos);
  EXPECT_EQ(html.find("<td>251</td>"), std::string::npos);
  EXPECT_FALSE(fs::exists(Other() / "list.wlc"));
}

// With no words an error is shown and the chosen file is not written.
TEST_F(WordListFilesTest, SaveWithoutWordsSaysSoAndWritesNothing) {
  dialogs->ChooseSave(Q(Other() / "empty.wlc"));
  dialogs->ExpectError();
  wl.SaveWLBtnClick();
  EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"No words. Can not save Word List"});
  EXPECT_FALSE(fs::exists(Other() / "empty.wlc"));
}

TEST_F(WordListFilesTest, SaveWhileTheSudokuIsShownSavesTheSudoku) {
  CurActivity = kActSudoku;
  SudPuzzleLine = std::string(81, '1');
  SudSecondLine = std::string(81, '0');
  dialogs->ChooseSave(Q(Other() / "puzzle.txt"));
  wl.SaveWLBtnClick();
  EXPECT_EQ(ReadBytes(Other() / "puzzle.sud").substr(0, 81), std::string(81, '1'));
  EXPECT_EQ(WLDrive, Other().string() + "/");
}

// The file name keeps its capitals in WLName1 while WordListExt is lower case, and the grid page
// is shown. An older-format list opened from the documents folder leaves WLDrive empty.
TEST_F(WordListFilesTest, OpenReadsAListInCapitalsFromAnotherFolder) {
  fs::copy_file(kFixtures / "animals.wlc", Other() / "ANIMALS.WLC");
  dialogs->ChooseOpen(Q(Other() / "ANIMALS.WLC"));
  test::MenuEntry(form, "Open1")->trigger();
  EXPECT_EQ(WLDrive, Other().string() + "/");
  EXPECT_EQ(WLName1, "ANIMALS");
  EXPECT_EQ(WordListExt, ".wlc");
  EXPECT_EQ(WLWordCount, 4);
  EXPECT_EQ(Word(2), "say \"moo\"");
  EXPECT_EQ(wl.EdtWLTopic->text(), "Animals");
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(), test::Page(form, "WLGridPage"));

  fs::copy_file(kFixtures / "animals.WL", Documents() / "animals.WL");
  dialogs->ChooseOpen(Q(Documents() / "animals.WL"));
  wl.OpenWLBtnClick();
  EXPECT_EQ(WLDrive, "");
  EXPECT_EQ(WordListExt, ".wl");
  EXPECT_EQ(WLWordCount, 3);
}

// Open reads a .csv as a Sudoku, which refuses it. The activity still becomes the Sudoku, while
// the loaded list and its file name stay.
TEST_F(WordListFilesTest, OpenOfAnotherExtensionIsReadAsASudoku) {
  Load(kAnimals);
  WordListExt = ".wlc";
  dialogs->ChooseOpen(Q(kFixtures / "import.csv"));
  dialogs->ExpectError();
  wl.OpenWLBtnClick();
  EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"File is not a valid Sudoku puzzle!"});
  EXPECT_EQ(CurActivity, kActSudoku);
  EXPECT_EQ(WordListExt, ".wlc") << "the list's own file stays named for the next start";
  EXPECT_EQ(WLWordCount, 4);
  EXPECT_EQ(Word(1), "cat");
}

// Answering No to the save question drops the typed edit, so row 1 holds cat again, not kitten.
TEST_F(WordListFilesTest, OpenOffersToSaveChangesBeforeReplacingThem) {
  Load(kAnimals);
  wl.SetCell(1, 1, "kitten");
  dialogs->ChooseOpen(Q(kFixtures / "animals.wlc"));
  dialogs->AnswerNo();
  wl.OpenWLBtnClick();
  EXPECT_EQ(dialogs->Texts(Kind::Question),
            QStringList{"Save Word List changes before proceeding?"});
  EXPECT_EQ(Word(1), "cat");
}

// Close asks one save question. Answered No, it empties the list and the status bar and sets the
// grid back to its 200 numbered rows. The closed name stays the save dialog's suggestion, even
// when that dialog is cancelled.
TEST_F(WordListFilesTest, CloseAsksOnceAndTheNextSaveOffersTheClosedName) {
  Load(kAnimals);
  WLName1 = "animals";
  form.UpdateStatusBar();
  wl.SetCell(1, 2, "changed");
  dialogs->AnswerNo();
  test::MenuEntry(form, "Close1")->trigger();
  EXPECT_EQ(dialogs->Texts(Kind::Question).size(), 1);
  EXPECT_TRUE(WLWordList.empty());
  EXPECT_EQ(Word(1), "");
  EXPECT_EQ(wl.RowCount(), 201);
  EXPECT_EQ(test::Pane(form, "StatusWL")->text(), "");
  dialogs->ChooseSave(QString());
  wl.SaveWLBtnClick();
  EXPECT_EQ(wl.SaveWLDlgFileName, "animals.wlc");
}

// New empties the list, the topic and the grid, makes row 1's word the current cell, and keeps
// WLName1.
TEST_F(WordListFilesTest, NewClearsTheGridAndRemembersTheFirstCell) {
  Load(kAnimals);
  WLName1 = "animals";
  wl.EdtWLTopic->setText("Zoo");
  dialogs->AnswerNo();
  test::MenuEntry(form, "NewWordList1")->trigger();
  EXPECT_TRUE(WLWordList.empty());
  EXPECT_EQ(wl.EdtWLTopic->text(), "");
  EXPECT_EQ(Word(1), "");
  EXPECT_EQ(wl.Cell(200, 0), "200");
  EXPECT_EQ(wl.WLCellRow, 1);
  EXPECT_EQ(wl.WLCellCol, 1);
  EXPECT_EQ(WLName1, "animals");
}

// The merged file is read, but the list keeps its own file, which Save
// offers and the next start opens.
TEST_F(WordListFilesTest, MergeOfKnownWordsAddsNothingAndKeepsTheListsFile) {
  // All four merged words are in the list already, so the count and WLModified stay, and only
  // MergeName takes the merged file's name.
  Load(kAnimals);
  WLName1 = "zoo";
  WordListExt = ".wl";
  dialogs->ChooseOpen(Q(kFixtures / "animals.wlc"));
  wl.MergeWLBtnClick();
  EXPECT_EQ(WLWordCount, 4);
  EXPECT_EQ(WLModified, 0);
  EXPECT_EQ(WordListExt, ".wl");
  EXPECT_EQ(WLDrive, "");
  EXPECT_EQ(WLName1, "zoo");
  EXPECT_EQ(MergeName, "animals");
}

// A word typed into row 2 stays there, and the four merged words follow it, 2 + 4 = 6 in all.
TEST_F(WordListFilesTest, MergeKeepsWordsTypedBeforeIt) {
  Load({{"hen", "lays eggs"}});
  wl.SetCell(2, 1, "duck");
  dialogs->ChooseOpen(Q(kFixtures / "animals.wlc"));
  wl.MergeWLBtnClick();
  EXPECT_EQ(Word(1), "hen");
  EXPECT_EQ(Word(2), "duck");
  EXPECT_EQ(Word(3), "cat");
  EXPECT_EQ(WLWordCount, 6);
}

// The first Open answer is a cancel and the second the CSV file. The imported list takes the
// file's name without an extension.
TEST_F(WordListFilesTest, ImportReadsTextAsANewUnnamedList) {
  dialogs->ChooseOpen(QString());
  test::MenuEntry(form, "Import1")->trigger();  // cancelled: only the page is shown
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(), test::Page(form, "WLGridPage"));
  EXPECT_TRUE(WLWordList.empty());
  dialogs->ChooseOpen(Q(kFixtures / "import.csv"));
  test::MenuEntry(form, "Import1")->trigger();
  EXPECT_EQ(WordListExt, "");
  EXPECT_EQ(WLName1, "import");
  EXPECT_EQ(test::Pane(form, "StatusWL")->text(), "import");
  EXPECT_EQ(Word(1), "cat");
  EXPECT_GE(WLWordCount, 2);
  // The file lies in another folder; the word list folder stays.
  EXPECT_EQ(WLDrive, "");
}

// The hourglass goes with the import that failed, whoever ran the command.
TEST_F(WordListFilesTest, AFailedImportTakesItsHourglassAlong) {
  // A folder named like a CSV file makes the import throw AppError, and the busy cursor must
  // already be gone when the exception leaves Import1Click.
  const fs::path folder = Other() / "folder.csv";
  fs::create_directories(folder);
  dialogs->ChooseOpen(Q(folder));
  EXPECT_THROW(wl.Import1Click(), AppError);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Not left for the next test, should it still be there.
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}

// With no list loaded, both commands show the Open dialog, each answered with a cancel, and the
// grid page is shown afterwards.
TEST_F(WordListFilesTest, CommandsNeedingAListOfferTheOpenDialog) {
  dialogs->ChooseOpen(QString());
  wl.GoToActivitiesBtnClick();
  dialogs->ChooseOpen(QString());
  test::MenuEntry(form, "EditWordList1")->trigger();
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(), test::Page(form, "WLGridPage"));
  EXPECT_EQ(dialogs->Texts(Kind::Open), (QStringList{"Open Word List", "Open Word List"}));
}

}  // namespace
}  // namespace lexivane::test
