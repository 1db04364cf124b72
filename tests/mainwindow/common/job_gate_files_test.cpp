/*
 * Tests that while a print job runs, any file, list-editing or option command fired at the job's
 * first point is refused with "A print job is already running." and changes nothing. ReadyJob
 * loads either a crossword printed as three forms or a 60-word list spanning several pages. RunJob
 * answers the save dialog, clicks the print button and returns the PDF's page texts. Each test
 * first prints alone to get reference pages and a State snapshot, then queues its command through
 * RunAtPoint(1, ...) and prints again. It expects exactly one error box, identical pages and an
 * unchanged snapshot. kFiredCommands holds one row per command, each run as its own test.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QApplication>
#include <QFontComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mainwindow/listprint/word_list_print_area.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "mainwindow/widgets/grid_cell_delegate.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "tests/mainwindow/output/output_fixture.h"
#include "tests/mainwindow/puzzle/puzzle_page_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

using Kind = ScriptedDialogs::Kind;

// The job a command is fired into: three forms of a crossword in both
// copies, or a word list of several pages.
enum class Job { CrosswordForms, WordList };

// name labels the test, job picks the print job the command lands in, and fire sends the command
// to the form as a click, menu trigger or value change.
struct FiredCommand {
  const char* name;
  Job job;
  std::function<void(TMainForm&)> fire;
};

void PrintTo(const FiredCommand& row, std::ostream* out) { *out << row.name; }

// Looks the menu action up by object name and triggers it, as choosing the entry would.
void Menu(TMainForm& form, const char* entry) { test::MenuEntry(form, entry)->trigger(); }
WordListArea& List(TMainForm& form) { return *form.WordList; }
WordListPrintToolBar& ListBar(TMainForm& form) { return form.WLPrint->Bar; }

class FileCommandGateTest : public OutputTest, public ::testing::WithParamInterface<FiredCommand> {
 protected:
  // An ASSERT in this void helper only returns from ReadyJob, so the calling test keeps running
  // after a fatal failure here. At least three crossword candidates are required before three
  // forms are asked for.
  void ReadyJob(Job job) {
    if (job == Job::CrosswordForms) {
      LoadFixtureList(form_, "farm");
      Menu(form_, "CrosswordPuzzle1");
      ASSERT_GE(PuzCandCount, 3);
      WhichForm = 3;
      CWPForms = 3;
      return;
    }
    // Sixty words under the name "long" are meant to overflow one page, and WLPageCount confirms
    // it before any job runs.
    WLName1 = "long";
    LoadWords(60);
    Menu(form_, "PrintWordList1");
    ASSERT_GT(WLPageCount, 1);
  }

  // The scripted save dialog answers with Path(name), and with refusal set it also expects an
  // error box. Crosswords print through the multi-form button, word lists through the print bar's
  // button. Page texts read back from the PDF let two runs compare as plain lists.
  QStringList RunJob(Job job, const QString& name, bool refusal = false) {
    const QString file = Path(name);
    dialogs_->ChooseSave(file);
    if (refusal) dialogs_->ExpectError();
    if (job == Job::CrosswordForms)
      form_.Puz->ProgPrnMultiBtn->click();
    else
      ListBar(form_).WLPrintBtn->click();
    return PdfPageTexts(file);
  }

  // What the puzzle page's option controls show.
  QString Controls() {
    // Reads the widgets rather than the globals, so a command that moved a control without
    // touching its global still changes the snapshot.
    PuzzlePageUi& page = *form_.Puz;
    PuzzleOptionsUi& ui = form_.Puzzle->Options();
    return QString("controls %1 %2 %3 %4 %5 %6 %7 %8 %9")
        .arg(page.ProgLMargin->value())
        .arg(page.ProgFontSize->value())
        .arg(page.PActBoldCBox->isChecked())
        .arg(ui.PuzGridFontSize->value())
        .arg(ui.CWPClueSpinner->value())
        .arg(ui.PuzBGStyleCMB->currentIndex())
        .arg(ui.PuzColGutter->value())
        .arg(ui.HelpLetterEdit->text())
        .arg(ui.PuzRectangleCBox->isChecked());
  }

  // The list, the puzzle and the pages shown; a refused command changes none.
  QStringList State() {
    // Each entry covers one area: list, grid, activity, fonts, pages, print options, controls,
    // shown pages and window title. A failing comparison therefore points at the area that
    // changed.
    QStringList words;
    for (const std::string& word : WLWordList) words << QString::fromStdString(word);
    return {
        QString::fromStdString("list " + WLName1 + " " + WLTopic) + ": " + words.join(','),
        "grid " + List(form_).Cell(1, 1) + " " + QString::number(List(form_).WLTable->rowCount()),
        QString("activity %1, before %2, candidate %3 of %4 at %5,%6")
            .arg(CurActivity)
            .arg(PrevActivity)
            .arg(PuzCandIndex)
            .arg(PuzCandCount)
            .arg(CWPStartCol)
            .arg(CWPStartRow),
        QString::fromStdString("font " + WLFontName) + " " + QString::number(WLFontSize) + " " +
            ListBar(form_).ListFontName->currentFont().family() + " " +
            form_.Puz->ProgFontName->currentFont().family() + " " +
            QString::number(ListBar(form_).WLFontSize->value()),
        QString("list pages %1, page %2").arg(WLPageCount).arg(WLPageNo),
        QString("margin %1, sizes %2 %3, bold %4, clue columns %5, shading %6, gutter %7, "
                "letter %8, rectangle %9")
            .arg(LeftMargin)
            .arg(CWCFontSize)
            .arg(CWPFontSize)
            .arg(WLFontBold)
            .arg(CWPClueCol)
            .arg(CWPShading)
            .arg(Gutter)
            .arg(QString::fromStdString(CWPLetter))
            .arg(CWPGrid),
        Controls(),
        test::Pages(form_, "MainPageControl")->currentWidget()->objectName() + " " +
            test::Pages(form_, "WLEditControl")->currentWidget()->objectName(),
        form_.windowTitle(),
    };
  }
};

TEST_P(FileCommandGateTest, CommandAtTheJobsFirstPointIsRefusedAndTheJobPrintsWhole) {
  const FiredCommand& command = GetParam();
  ReadyJob(command.job);
  // The reference run has no command fired into it; a job stopped partway would print fewer pages
  // than this.
  const QStringList alone = RunJob(command.job, "alone.pdf");
  ASSERT_GT(alone.size(), 1);
  // The snapshot is taken after the clean job, so it already holds whatever printing itself
  // changes, and only the fired command can make a difference.
  const QStringList state = State();

  // The command is queued to run at the job's first point, while the print loop is still going.
  RunAtPoint(1, [this, &command] { command.fire(form_); });
  const QStringList fired = RunJob(command.job, "fired.pdf", true);
  QApplication::processEvents();  // an error box shown after a key press

  EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"A print job is already running."});
  // Matching page texts show the job printed whole despite the command fired into it.
  EXPECT_EQ(fired, alone);
  // Both snapshots are joined into one string so a failure prints them as readable lines side by
  // side.
  EXPECT_EQ(State().join('\n').toStdString(), state.join('\n').toStdString());
}

// Crossword rows cover menu commands and the puzzle page's option controls. Word list rows cover
// the list page's buttons, a direct cell edit and the print bar's own controls.
const FiredCommand kFiredCommands[] = {
    {"NewFromTheMenu", Job::CrosswordForms, [](TMainForm& f) { Menu(f, "NewWordList1"); }},
    {"OpenFromTheMenu", Job::CrosswordForms, [](TMainForm& f) { Menu(f, "Open1"); }},
    {"Import", Job::CrosswordForms, [](TMainForm& f) { Menu(f, "Import1"); }},
    {"SaveFromTheMenu", Job::CrosswordForms, [](TMainForm& f) { Menu(f, "Save1"); }},
    {"SaveAs", Job::CrosswordForms, [](TMainForm& f) { Menu(f, "SaveAs1"); }},
    {"Close", Job::CrosswordForms, [](TMainForm& f) { Menu(f, "Close1"); }},
    {"EditWordList", Job::CrosswordForms, [](TMainForm& f) { Menu(f, "EditWordList1"); }},
    {"PrintWordList", Job::CrosswordForms, [](TMainForm& f) { Menu(f, "PrintWordList1"); }},
    {"PrinterSetUp", Job::CrosswordForms, [](TMainForm& f) { Menu(f, "PrinterSetUp1"); }},
    {"Preferences", Job::CrosswordForms, [](TMainForm& f) { Menu(f, "Preferences1"); }},
    {"Instructions", Job::CrosswordForms, [](TMainForm& f) { Menu(f, "Instructions1"); }},
    {"EditWordListButton", Job::CrosswordForms, [](TMainForm& f) { f.Puz->EditWLBtn2->click(); }},
    {"PuzzleFont", Job::CrosswordForms,
     [](TMainForm& f) { f.Puz->ProgFontName->setCurrentFont(QFont("DejaVu Serif")); }},
    {"Margin", Job::CrosswordForms, [](TMainForm& f) { f.Puz->ProgLMargin->stepBy(3); }},
    {"ClueFontSize", Job::CrosswordForms, [](TMainForm& f) { f.Puz->ProgFontSize->stepBy(4); }},
    {"BoldFont", Job::CrosswordForms, [](TMainForm& f) { f.Puz->PActBoldCBox->click(); }},
    {"GridFontSize", Job::CrosswordForms,
     [](TMainForm& f) { f.Puzzle->Options().PuzGridFontSize->stepBy(-4); }},
    {"ClueColumns", Job::CrosswordForms,
     [](TMainForm& f) { f.Puzzle->Options().CWPClueSpinner->stepBy(-1); }},
    {"Shading", Job::CrosswordForms,
     [](TMainForm& f) { f.Puzzle->Options().PuzBGStyleCMB->setCurrentIndex(0); }},
    {"Gutter", Job::CrosswordForms,
     [](TMainForm& f) { f.Puzzle->Options().PuzColGutter->stepBy(5); }},
    {"HelpLetter", Job::CrosswordForms,
     [](TMainForm& f) { f.Puzzle->Options().HelpLetterEdit->setText("A"); }},
    {"RectangleGrid", Job::CrosswordForms,
     [](TMainForm& f) { f.Puzzle->Options().PuzRectangleCBox->click(); }},
    {"PreviewWidth", Job::CrosswordForms, [](TMainForm& f) { f.Puz->ProgPreviewBtn->click(); }},
    {"PuzzlePrinterSetUp", Job::CrosswordForms, [](TMainForm& f) { f.Puz->ProgPrnSetBtn->click(); }},
    {"New", Job::WordList, [](TMainForm& f) { List(f).NewWLBtn->click(); }},
    {"Open", Job::WordList, [](TMainForm& f) { List(f).OpenWLBtn->click(); }},
    {"Save", Job::WordList, [](TMainForm& f) { List(f).SaveWLBtn->click(); }},
    {"Merge", Job::WordList, [](TMainForm& f) { List(f).MergeWLBtn->click(); }},
    {"Manipulate", Job::WordList, [](TMainForm& f) { List(f).ManipulateWLBtn->click(); }},
    {"Delete", Job::WordList, [](TMainForm& f) { List(f).DeleteWLBtn->click(); }},
    {"Cut", Job::WordList, [](TMainForm& f) { List(f).CutBtn->click(); }},
    {"Paste", Job::WordList, [](TMainForm& f) { List(f).PasteBtn->click(); }},
    {"PasteFromTheMenu", Job::WordList, [](TMainForm& f) { Menu(f, "Paste1"); }},
    {"Undo", Job::WordList, [](TMainForm& f) { List(f).UnDoWLBtn->click(); }},
    {"Replace", Job::WordList, [](TMainForm& f) { List(f).ReplaceWLBtn->click(); }},
    {"Spell", Job::WordList, [](TMainForm& f) { List(f).SpellBtn->click(); }},
    {"SpecialCharacters", Job::WordList, [](TMainForm& f) { List(f).ForeignWLBtn->click(); }},
    {"GoToActivities", Job::WordList, [](TMainForm& f) { List(f).GoToActivitiesBtn->click(); }},
    {"CellEdit", Job::WordList,
     [](TMainForm& f) {
       // The table's delegate commits "CHANGED" into row 0, column 1 through setModelData, as a
       // finished cell edit would, without opening an editor.
       QTableWidget* grid = List(f).WLTable;
       QLineEdit typed("CHANGED");
       List(f).WLTableEditor->setModelData(&typed, grid->model(), grid->model()->index(0, 1));
     }},
    {"ListFontSize", Job::WordList, [](TMainForm& f) { ListBar(f).WLFontSize->stepBy(4); }},
    {"ListFont", Job::WordList,
     [](TMainForm& f) { ListBar(f).ListFontName->setCurrentFont(QFont("DejaVu Serif")); }},
    {"ListPreviewWidth", Job::WordList, [](TMainForm& f) { ListBar(f).WLPreviewBtn->click(); }},
    {"NextListPage", Job::WordList, [](TMainForm& f) { ListBar(f).WLNextPageBtn->click(); }},
    {"BackToEditing", Job::WordList, [](TMainForm& f) { ListBar(f).EditWLBtn->click(); }},
    {"PrintWordListAgain", Job::WordList, [](TMainForm& f) { Menu(f, "PrintWordList1"); }},
};

// Each instantiated test is named after its row's name field, so a failure names the command that
// got through.
INSTANTIATE_TEST_SUITE_P(Commands, FileCommandGateTest, ::testing::ValuesIn(kFiredCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexivane::test
