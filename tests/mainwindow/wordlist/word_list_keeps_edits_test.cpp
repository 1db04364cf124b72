/*
 * Checks sequences of edits on the word list page against what is finally written to disk.
 * KeepsEditsTest shows the grid page with the list named "animals" and the extension ".wlc". Each
 * EditingCase loads its list, clears the undo history and runs its edit. It then saves through the
 * Save menu to saved.wlc, which must equal FileOf byte for byte, with every scripted dialog
 * answered. The undo cases compare the rows shown before and after five undos and five redos. The
 * last test types into an editor between an undo and a redo.
 */
#include <QClipboard>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>

#include <filesystem>
#include <functional>

#include "data/wordlist_fields.h"
#include "mainwindow/wordlist/find_replace_dialog.h"
#include "mainwindow/wordlist/manipulate_dialog.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/window_parts.h"

// Sequences a teacher tried in the window that lost or corrupted a word list.
namespace lexivane::test {
namespace {

namespace fs = std::filesystem;

// 35 and 160 characters exceed the word and clue limits of 30 and 120; 30 characters fill a word
// exactly.
const std::string kWord35(35, 'w');
const std::string kWord30(30, 'v');
const std::string kClue160(160, 'c');
const Entries kTwo = {{"ox", "animal"}, {"horse", "big animal"}};

class KeepsEditsTest : public WordListPageTest {
 protected:
  void SetUp() override {
    CurActivity = kActNone;
    test::Pages(form, "MainPageControl")->setCurrentWidget(test::Page(form, "WLGridPage"));
    WLName1 = "animals";
    WordListExt = ".wlc";
  }

  void SaveTo(const fs::path& path) {
    // The file dialog's answer must be queued before Save runs, since the dialog opens inside the
    // command.
    dialogs->ChooseSave(QString::fromStdString(path.string()));
    test::MenuEntry(form, "Save1")->trigger();
  }

  // Types `text` over the cell's text and leaves the cell, as Return does.
  void TypeInto(int row, int col, const QString& text) {
    QWidget* editor = EditCell(row, col);
    Type(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor commits after its key press
  }

  // Selection rows are list rows minus one, as in EditCell; columns are the grid's, 1 for the word
  // and 2 for the clue.
  void Select(int top, int left, int bottom, int right) {
    wl.WLTable->clearSelection();
    wl.WLTable->setCurrentCell(top - 1, left);
    wl.WLTable->setRangeSelected(QTableWidgetSelectionRange(top - 1, left, bottom - 1, right),
                                 true);
  }

  void Manipulate(int choice) {
    // The dialog is scripted before the command opens it; the result returned is what the command
    // sees.
    dialogs->RunDialog([choice](QDialog& d) {
      auto& dialog = static_cast<TManipulateDlg&>(d);
      dialog.RGManipulate->button(choice)->setChecked(true);
      dialog.OKBtnClick();
      return dialog.result();
    });
    wl.ManipulateWLBtnClick();
  }

  // The rows of the grid that hold a word or a clue, in order.
  Entries GridRowsShown() const {
    Entries rows;
    // Starts at 1 to skip the title; rows with neither word nor clue are left out, so closed-up
    // and spare rows do not count.
    for (int row = 1; row < wl.RowCount(); ++row)
      if (!wl.Cell(row, 1).isEmpty() || !wl.Cell(row, 2).isEmpty())
        rows.push_back({Word(row), Clue(row)});
    return rows;
  }
};

// Builds the expected file: a topic record with empty information, then one record per entry, each
// ended by CRLF.
std::string FileOf(const Entries& entries, const std::string& topic = "Topic") {
  std::string file = FormatWordListRecord(topic, "") + "\r\n";
  for (const auto& [word, clue] : entries) file += FormatWordListRecord(word, clue) + "\r\n";
  return file;
}

struct EditingCase {
  const char* name;
  Entries list;
  std::function<void()> edit;
  Entries saved;
  int overLong = 0;  // texts over the limits, each reported at the save
};

TEST_F(KeepsEditsTest, EditingNeverLosesOrChangesAnEntry) {
  // A small list on disk to pick in Open and Import.
  const fs::path other = Documents() / "other.wlc";
  WriteBytes(other, FileOf({{"cat", "pet"}}));
  // A folder with a .csv name, so an import from it fails.
  const fs::path folderCsv = Documents() / "folder.csv";
  fs::create_directories(folderCsv);
  const EditingCase cases[] = {
      {"an over-long word outlives its editor", {{kWord35, "long"}},
       [this] {
         EditCell(1, 1);
         // Moving the current cell closes the editor; the 35-character word must not be cut to the
         // editor's limit.
         wl.WLTable->setCurrentCell(0, 2);  // the click elsewhere
       },
       {{kWord35, "long"}}, 1},
      {"an over-long clue outlives its editor", {{"ox", kClue160}},
       [this] {
         EditCell(1, 2);
         wl.WLTable->setCurrentCell(0, 1);
       },
       {{"ox", kClue160}}, 1},
      {"the palette adds to a full word", {{kWord30, "x"}},
       [this] {
         Show();
         wl.WLTableClickCell(1, 1);
         // End puts the caret after the 30 characters, so the palette adds a 31st and the save
         // reports one over-long word.
         QTest::keyClick(EditCell(1, 1), Qt::Key_End);
         dialogs->RunDialog([](QDialog& d) {
           d.findChild<QToolButton*>("SpeedButton20")->click();  // é
           return d.result();
         });
         wl.ForeignWLBtnClick();
         wl.WLTable->setCurrentCell(0, 2);
       },
       {{kWord30 + "\xe9", "x"}}, 1},
      {"a row cut and pasted lower survives two saves", kTwo,
       [&] {
         // Row 2 is cut whole and pasted into the first column of row 3, leaving row 2 empty.
         Select(2, 1, 2, 2);
         wl.CutBtnClick();
         Select(3, 1, 3, 1);
         wl.PasteBtnClick();
         SaveTo(Documents() / "first.wlc");
         // The empty row is dropped at the save, so the file holds the original two entries; the
         // case's own save must match them again.
         EXPECT_EQ(ReadBytes(Documents() / "first.wlc"), FileOf(kTwo));
       },
       kTwo},
      {"select all, copy and paste in place change nothing", kTwo,
       [this] {
         wl.WLTable->setFocus();
         wl.WLTable->selectAll();
         test::MenuEntry(form, "Copy1")->trigger();
         // The copy leaves out the number column, so the text does not start with a row number.
         EXPECT_FALSE(QApplication::clipboard()->text().startsWith("1\t"));
         test::MenuEntry(form, "Paste1")->trigger();
       },
       kTwo},
      {"the replace box refuses what no cell can hold", {{"ox", "animal"}},
       [this] {
         dialogs->RunDialog([](QDialog& d) {
           auto& replace = static_cast<GridSearchDialog&>(d);
           Type(replace.FindEdit, "x");
           Type(replace.ReplaceEdit, QString::fromUtf8("\xc5\x82k"));  // ł is refused
           QApplication::processEvents();
           replace.PromptCBox->setChecked(false);
           // With prompting off, Replace All replaces every "x" at once; the refused character was
           // already dropped, so "ox" becomes "ok".
           replace.ReplaceAllBtn->click();
           return QDialog::Rejected;
         });
         // One error for the refused character.
         dialogs->ExpectError();
         wl.ReplaceWLBtnClick();
       },
       {{"ok", "animal"}}},
      {"Open cancelled in the save question keeps the edits", kTwo,
       [&] {
         wl.SetCell(2, 2, "stallion");
         dialogs->ChooseOpen(QString::fromStdString(other.string()));
         // Yes to saving the changes, then Cancel in the save dialog, which must stop Open
         // altogether.
         dialogs->AnswerYes();
         dialogs->ChooseSave(QString());  // Cancel
         test::MenuEntry(form, "Open1")->trigger();
         // The loaded list's name is unchanged, so nothing was opened.
         EXPECT_EQ(WLName1, "animals");
       },
       {{"ox", "animal"}, {"horse", "stallion"}}},
      {"Import cancelled in the save question keeps the edits", kTwo,
       [&] {
         wl.SetCell(2, 2, "stallion");
         dialogs->ChooseOpen(QString::fromStdString(other.string()));
         dialogs->AnswerYes();
         dialogs->ChooseSave(QString());
         test::MenuEntry(form, "Import1")->trigger();
         EXPECT_EQ(WLName1, "animals");
       },
       {{"ox", "animal"}, {"horse", "stallion"}}},
      {"New cancelled in the save question keeps the edits", kTwo,
       [this] {
         wl.SetCell(2, 2, "stallion");
         dialogs->AnswerYes();
         dialogs->ChooseSave(QString());
         test::MenuEntry(form, "NewWordList1")->trigger();
       },
       {{"ox", "animal"}, {"horse", "stallion"}}},
      {"Close cancelled in the save question keeps the edits", kTwo,
       [this] {
         wl.SetCell(2, 2, "stallion");
         dialogs->AnswerYes();
         dialogs->ChooseSave(QString());
         test::MenuEntry(form, "Close1")->trigger();
       },
       {{"ox", "animal"}, {"horse", "stallion"}}},
      {"Print Word List cancelled in the save question keeps the edits", kTwo,
       [this] {
         wl.SetCell(2, 2, "stallion");
         dialogs->AnswerYes();
         dialogs->ChooseSave(QString());
         test::MenuEntry(form, "PrintWordList1")->trigger();
         // The print page is not shown.
         EXPECT_NE(test::Pages(form, "WLEditControl")->currentWidget(),
                   test::Page(form, "WLPrintPg"));
       },
       {{"ox", "animal"}, {"horse", "stallion"}}},
      {"a puzzle cancelled in the save question keeps the edits", kTwo,
       [this] {
         wl.SetCell(2, 2, "stallion");
         dialogs->AnswerYes();
         dialogs->ChooseSave(QString());
         test::MenuEntry(form, "CrosswordPuzzle1")->trigger();
         // No puzzle activity was started.
         EXPECT_EQ(CurActivity, 0);
       },
       {{"ox", "animal"}, {"horse", "stallion"}}},
      {"a failed import keeps the loaded list and its name", kTwo,
       [&] {
         dialogs->ChooseOpen(QString::fromStdString(folderCsv.string()));
         dialogs->ExpectError();
         test::MenuEntry(form, "Import1")->trigger();
         EXPECT_EQ(WLName1, "animals");
         EXPECT_EQ(WordListExt, ".wlc");
         // The placeholder plus the two loaded entries.
         EXPECT_EQ(WLWordList.size(), 3u);
       },
       kTwo},
      {"a failed save keeps the empty rows to type in", kTwo,
       [this] {
         // The folder does not exist, so the save fails.
         dialogs->ChooseSave(
             QString::fromStdString((Documents() / "missing/animals.wlc").string()));
         dialogs->ExpectError();
         test::MenuEntry(form, "Save1")->trigger();
         // The grid keeps its 201 rows, so there is still an empty row to type in.
         EXPECT_EQ(wl.RowCount(), 201);
         TypeInto(3, 1, "hen");
       },
       {{"ox", "animal"}, {"horse", "big animal"}, {"hen", ""}}},
  };
  const fs::path saved = Documents() / "saved.wlc";
  for (const EditingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case restarts from the same name and extension and an empty undo history, so nothing
    // from an earlier case can be undone or saved.
    Load(c.list);
    WLName1 = "animals";
    WordListExt = ".wlc";
    wl.WLTableUndoRedo->clear();
    c.edit();
    fs::remove(saved);  // no file to replace, so no question
    dialogs->ChooseSave(QString::fromStdString(saved.string()));
    // One error per over-long text, queued before Save.
    for (int i = 0; i < c.overLong; ++i) dialogs->ExpectError();
    test::MenuEntry(form, "Save1")->trigger();
    EXPECT_EQ(ReadBytes(saved), FileOf(c.saved));
    EXPECT_TRUE(dialogs->AllAnswered());
  }
}

TEST_F(KeepsEditsTest, ACellThatCannotBeSavedIsNamedByRowAndColumn) {
  Load(kTwo);
  // The clue of row 2 holds characters that cannot be saved.
  wl.SetCell(2, 2, QString::fromUtf8("\xc5\x82\xc3\xb3""d\xc5\xba"));  // łódź
  dialogs->ChooseSave(QString::fromStdString((Documents() / "saved.wlc").string()));
  dialogs->ExpectError();
  test::MenuEntry(form, "Save1")->trigger();
  // The save stops before anything is written.
  EXPECT_FALSE(fs::exists(Documents() / "saved.wlc"));
  ASSERT_EQ(dialogs->Texts(Kind::Error).size(), 1);
  // The message starts with the row and the title of the clue column.
  EXPECT_TRUE(dialogs->Texts(Kind::Error)[0].startsWith("Row 2, Clue - Definition:"))
      << dialogs->Texts(Kind::Error)[0].toStdString();
}

struct UndoCase {
  const char* name;
  std::function<void()> command;
  Entries undone;  // the grid after every step was taken back
};

// Commands that move, replace or clear rows are one step of the history,
// or the history goes: an edit never comes back over another entry.
TEST_F(KeepsEditsTest, UndoAndRedoAfterCommandsThatMoveRows) {
  // Typing into the new empty list and committing gives the history a step after New or Close.
  const auto typeCatAndCommit = [this] {
    TypeInto(1, 1, "cat");
    wl.GridToWordList();
  };
  // Manipulation choices by number: 5 sorts by length, 6 alphabetizes, 7 shuffles and 4
  // upper-cases words, as the case names say.
  const UndoCase cases[] = {
      {"Sort by length", [this] { Manipulate(5); }, kTwo},
      {"Alphabetize", [this] { Manipulate(6); }, kTwo},
      {"Shuffle", [this] { Manipulate(7); }, kTwo},
      {"Words to upper case", [this] { Manipulate(4); }, kTwo},
      {"New",
       [&] {
         dialogs->AnswerNo();
         test::MenuEntry(form, "NewWordList1")->trigger();
         typeCatAndCommit();
       },
       {}},
      {"Close",
       [&] {
         dialogs->AnswerNo();
         test::MenuEntry(form, "Close1")->trigger();
         typeCatAndCommit();
       },
       {}},
  };
  Show();
  for (const UndoCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load(kTwo);
    wl.WLTableUndoRedo->clear();
    TypeInto(1, 2, "beast");
    c.command();
    const Entries done = GridRowsShown();
    // Five steps are more than any case records, so all of them are taken back.
    for (int i = 0; i < 5; ++i) wl.UnDoWLBtnClick();
    EXPECT_EQ(GridRowsShown(), c.undone);
    for (int i = 0; i < 5; ++i) wl.ReDoWLBtnClick();
    // Redoing every step must give exactly the grid seen after the command.
    EXPECT_EQ(GridRowsShown(), done);
  }
}

// Redo, as Undo, first takes what is being typed: it is an edit of its own
// that ends the steps to redo, never overwritten by one of them.
TEST_F(KeepsEditsTest, RedoKeepsTheTextBeingTyped) {
  Show();
  Load(kTwo);
  wl.WLTableUndoRedo->clear();
  // Alphabetizing puts horse before ox; the undo brings ox first again.
  Manipulate(6);  // alphabetize
  wl.UnDoWLBtnClick();
  // The typing is left in the open editor, not yet committed.
  Type(EditCell(1, 2), "beast");
  // Redo commits the typed clue as its own edit, so the alphabetize step is no longer there to
  // redo.
  wl.ReDoWLBtnClick();
  // Moving the current cell closes the editor before the rows are read.
  wl.WLTable->setCurrentCell(3, 1);
  // ox keeps the typed clue, and the list stays in its unsorted order.
  EXPECT_EQ(GridRowsShown(), (Entries{{"ox", "beast"}, {"horse", "big animal"}}));
}

}  // namespace
}  // namespace lexivane::test
