#include <QFile>
#include <QLabel>
#include <QImage>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include "data/settings.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "platform/ini_file.h"
#include "tests/mainwindow/output/output_fixture.h"
#include "tests/mainwindow/output/pdf_words.h"
#include "tests/support/scripted_spooler.h"

namespace lexivane::test {
namespace {

// Letters of a filled-in grid come out of the PDF one to a line.
using Kind = ScriptedDialogs::Kind;

bool HasGridLetters(const QString& pageText) {
  static const QRegularExpression letterLine("^[A-Z]$", QRegularExpression::MultilineOption);
  return pageText.contains(letterLine);
}

class ActivityPrintTest : public OutputTest {
 protected:
  PuzzlePageUi& Ui() { return *form_.Puz; }

  // Builds and trims candidate f's layout, as a form of several is built.
  static void BuildCandidate(int f) {
    CWPStartCol = PuzCandCol[f];
    CWPStartRow = PuzCandRow[f];
    PuzPlacedWords.clear();
    PuzPlacedClues.clear();
    PuzBuildLayout();
    PuzTrimGrid();
  }

  // A crossword whose clue list takes two pages.
  void ShowTwoPageCrossword() {
    CWCFontSize = 16;
    ShowWordPuzzle(kActCrossword, LongClueAnimals());
    ASSERT_EQ(ActPageCount, 2);
  }
};

TEST_F(ActivityPrintTest, BothCopiesOfATwoPageCrosswordPrintStudentPagesThenTeacherPages) {
  ShowTwoPageCrossword();
  WhichForm = 3;
  const QString file = Path("both.pdf");
  PrintTo(Ui().ProgPrnSingleBtn, file);
  const QStringList pages = PdfPageTexts(file);
  ASSERT_EQ(pages.size(), 4);
  // Page 1 holds the grid, empty on the student copy and filled in on the
  // teacher's; page 2 goes on with the clues.
  EXPECT_FALSE(HasGridLetters(pages[0]));
  EXPECT_TRUE(HasGridLetters(pages[2]));
  for (int p : {0, 2}) EXPECT_TRUE(pages[p].contains("Period")) << "page " << p + 1;
  for (int p : {1, 3}) EXPECT_TRUE(pages[p].contains("Down")) << "page " << p + 1;
  EXPECT_EQ(pages[1], pages[3]);
  EXPECT_EQ(WhichForm, 3);
  EXPECT_EQ(StopRequested, 0);
  EXPECT_EQ(ActPageNo, 1);
  EXPECT_EQ(ActPrintMode, kPreviewPage);
}

// The queue shows what a job prints, whatever the caption says by then.
TEST_F(ActivityPrintTest, JobIsNamedByTheListAndThePuzzleKind) {
  WLName1 = "farm";
  ShowWordPuzzle(kActKrissKrossWords, kAnimalWords);
  form_.setWindowTitle("LEXIVANE - Sudoku");
  PrintTo(Ui().ProgPrnSingleBtn, Path("kk.pdf"));
  EXPECT_EQ(PdfTitle(Path("kk.pdf")), "farm - Kriss Kross - Words");

  ShowSudoku();
  PrintTo(Ui().ProgPrnSingleBtn, Path("sudoku.pdf"));
  EXPECT_EQ(PdfTitle(Path("sudoku.pdf")), "Sudoku");
  EXPECT_TRUE(Printer().docName().isEmpty());
}

// The job shrinks each copy itself and shows the shrunk options; only the
// teacher's commands at its points are refused.
TEST_F(ActivityPrintTest, ShrinkingEachCopyIsTheJobsOwnChange) {
  ShowTwoPageCrossword();
  CWPOptimize = 1;
  WhichForm = 3;
  PrintTo(Ui().ProgPrnMultiBtn, Path("shrunk.pdf"));
  EXPECT_TRUE(dialogs_->Texts(Kind::Error).isEmpty());
  EXPECT_GE(PdfPageCount(Path("shrunk.pdf")), 2);
  EXPECT_EQ(Ui().ProgFontSize->value(), CWCFontSize);
  EXPECT_LT(CWCFontSize, 16);
}

// A print to a file stopped after page 1 writes nothing: part of a
// document would replace the teacher's file.
TEST_F(ActivityPrintTest, AbortDuringPageOneWritesNoFile) {
  ShowTwoPageCrossword();
  const QString file = Path("one.pdf");
  ClickAtPoint(Ui().ProgPrnAbortBtn, 2);
  PrintTo(Ui().ProgPrnSingleBtn, file);
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_EQ(StopRequested, 0);
}

TEST_F(ActivityPrintTest, PrintPressedDuringAJobIsRefusedAndTheJobGoesOn) {
  ShowTwoPageCrossword();
  const QString file = Path("one.pdf");
  ClickAtPoint(Ui().ProgPrnAbortBtn, 1);
  ClickAtPoint(Ui().ProgPrnSingleBtn, 1);
  dialogs_->ChooseSave(file);
  dialogs_->ExpectError();
  Ui().ProgPrnSingleBtn->click();
  EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"A print job is already running."});
  // The Abort pressed just before it still stops the job before page 1.
  EXPECT_TRUE(PdfPageTexts(file).join("").trimmed().isEmpty());
}

TEST_F(ActivityPrintTest, AbortDuringTheStudentCopyWritesNoFileAndKeepsBothCopies) {
  ShowTwoPageCrossword();
  WhichForm = 3;
  const QString file = Path("student.pdf");
  ClickAtPoint(Ui().ProgPrnAbortBtn, 2);
  PrintTo(Ui().ProgPrnSingleBtn, file);
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_EQ(WhichForm, 3);
}

TEST_F(ActivityPrintTest, SudokuPrintIgnoresAbort) {
  ShowSudoku();
  WhichForm = 3;
  const QString file = Path("sudoku.pdf");
  ClickAtPoint(Ui().ProgPrnAbortBtn, 2);
  PrintTo(Ui().ProgPrnSingleBtn, file);
  EXPECT_EQ(PdfPageCount(file), 2);
}

TEST_F(ActivityPrintTest, MultipleFormsPrintEachCandidateFromItsOwnLayout) {
  ShowWordPuzzle(kActCrossword, kAnimalWords);
  ASSERT_GE(PuzCandCount, 3);
  // What each candidate's page holds: its own across clues, in order.
  std::vector<QStringList> expected;
  for (int f = 1; f <= 3; ++f) {
    BuildCandidate(f);
    PuzNumberWords();
    QStringList clues;
    for (int i = 1; i <= PuzAcrossCount; ++i)
      clues << QString::fromStdString(PuzPlacedClues.at(PuzAcrossWord[i]));
    expected.push_back(clues);
  }
  EXPECT_NE(expected[0], expected[1]);
  // Whichever candidate is on screen.
  PuzCandIndex = 2;
  CWPStartCol = PuzCandCol[2];
  CWPStartRow = PuzCandRow[2];
  form_.Puzzle->PresentPuzzleCandidate();
  CWPForms = 3;
  const QString file = Path("forms.pdf");
  PrintTo(Ui().ProgPrnMultiBtn, file);
  const QStringList pages = PdfPageTexts(file);
  // A form may take more pages on paper than on screen; each starts a page.
  ASSERT_GE(pages.size(), 3);
  EXPECT_EQ(pages.filter("Period").size(), 3);
  EXPECT_TRUE(pages[0].contains("Period"));
  EXPECT_TRUE(InOrder(pages.join('\n'), expected[0] + expected[1] + expected[2]));
  EXPECT_EQ(PuzCandIndex, 3);
  EXPECT_EQ(CWPStartCol, PuzCandCol[3]);
}

struct ShownFormCase {
  const char* name;
  QToolButton* PuzzlePageUi::*button;
  const char* file;
  int forms;
  int shownAfter;  // the candidate on screen and named after the job
};

void PrintTo(const ShownFormCase& c, std::ostream* os) { *os << c.name; }

class ShownFormTest : public ActivityPrintTest,
                      public ::testing::WithParamInterface<ShownFormCase> {};

// After a print or a save, the page shows the candidate its label names:
// the last of several forms, or with one form the candidate it showed,
// which is also the one presented again for another kind.
TEST_P(ShownFormTest, PageShowsTheCandidateItsLabelNames) {
  const ShownFormCase& c = GetParam();
  ShowWordPuzzle(kActCrossword, kAnimalWords);
  ASSERT_GE(PuzCandCount, 3);
  std::vector<TPuzGrid> grids;
  for (int f = 1; f <= 3; ++f) {
    BuildCandidate(f);
    grids.push_back(PuzLetterGrid);
  }
  ASSERT_NE(grids[0], grids[1]);
  ASSERT_NE(grids[1], grids[2]);
  PuzCandIndex = 2;
  CWPStartCol = PuzCandCol[2];
  CWPStartRow = PuzCandRow[2];
  form_.Puzzle->PresentPuzzleCandidate();
  CWPForms = c.forms;
  ActFileName = 0;  // the save writes the name typed, as the print does

  PrintTo(Ui().*c.button, Path(c.file));
  ASSERT_TRUE(QFile::exists(Path(c.file)));
  const QString label = QString("%1 of %2").arg(c.shownAfter).arg(PuzCandCount);
  EXPECT_EQ(PuzCandIndex, c.shownAfter);
  EXPECT_EQ(form_.Puzzle->Options().PuzFormCntLbl->text(), label);
  EXPECT_EQ(PuzLetterGrid, grids[c.shownAfter - 1]);

  form_.Puzzle->PresentPuzzleCandidate();
  EXPECT_EQ(PuzLetterGrid, grids[c.shownAfter - 1]);
  EXPECT_EQ(form_.Puzzle->Options().PuzFormCntLbl->text(), label);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, ShownFormTest,
    ::testing::Values(
        ShownFormCase{"PrintThreeForms", &PuzzlePageUi::ProgPrnMultiBtn, "forms.pdf", 3, 3},
        ShownFormCase{"SaveThreeForms", &PuzzlePageUi::ProgSaveActBtn, "forms.pdf", 3, 3},
        ShownFormCase{"PrintOneForm", &PuzzlePageUi::ProgPrnMultiBtn, "one.pdf", 1, 2},
        ShownFormCase{"SaveOneForm", &PuzzlePageUi::ProgSaveActBtn, "one.pdf", 1, 2}),
    [](const ::testing::TestParamInfo<ShownFormCase>& info) { return info.param.name; });

TEST_F(ActivityPrintTest, SudokuFormsPrintThePairOnScreenOrNewPairs) {
  ShowSudoku();
  const StringList onScreen = ActWordList;
  const QString one = Path("one.pdf");
  PrintTo(Ui().ProgPrnMultiBtn, one);
  ASSERT_EQ(PdfPageCount(one), 1);
  EXPECT_EQ(ActWordList, onScreen);

  SudForms = 2;
  const QString two = Path("two.pdf");
  PrintTo(Ui().ProgPrnMultiBtn, two);
  ASSERT_EQ(PdfPageCount(two), 2);
  EXPECT_NE(ActWordList, onScreen);
  EXPECT_NE(PdfPageTexts(two)[0], PdfPageTexts(one)[0]);
}

// Settings saved while a job runs keep what the teacher chose: both copies
// and the start cell of the layout on screen, not the copy and the form
// being printed at that moment.
enum class SaveBy { SaveSettingsButton, CloseBox };

struct SaveDuringJobCase {
  const char* name;
  bool sudoku;
  int forms;  // 0: the Print command; else Multiple Forms of this many
  int point;  // where the save comes in: one taken while WhichForm is 1
  SaveBy by;
};

void PrintTo(const SaveDuringJobCase& c, std::ostream* out) { *out << c.name; }

class SaveDuringJobTest : public ActivityPrintTest,
                          public ::testing::WithParamInterface<SaveDuringJobCase> {};

TEST_P(SaveDuringJobTest, SettingsSavedDuringAJobStoreTheTeachersChoice) {
  const SaveDuringJobCase& c = GetParam();
  if (c.sudoku) {
    ShowSudoku();
  } else {
    ShowWordPuzzle(kActCrossword, kAnimalWords);
    ASSERT_GE(PuzCandCount, 2);
  }
  WhichForm = 3;
  AutoSave = 1;
  const int startCol = CWPStartCol;
  const int startRow = CWPStartRow;
  int seenForm = 0;
  RunAtPoint(c.point, [&] {
    seenForm = WhichForm;
    if (c.by == SaveBy::CloseBox) {
      form_.close();
    } else {
      Ui().PrnActSaveSetBtn->click();
    }
  });
  CWPForms = std::max(c.forms, 1);
  PrintTo(c.forms == 0 ? Ui().ProgPrnSingleBtn : Ui().ProgPrnMultiBtn, Path("job.pdf"));
  ASSERT_EQ(seenForm, 1) << "the save came in at another point";
  const IniFile ini(SettingsDir + kSettingsFileName);
  EXPECT_EQ(ini.ReadInteger("Activity", "WhichForm", 0), 3);
  EXPECT_EQ(ini.ReadInteger("Activity", "CWPStartCol", 0), startCol);
  EXPECT_EQ(ini.ReadInteger("Activity", "CWPStartRow", 0), startRow);
  EXPECT_EQ(WhichForm, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, SaveDuringJobTest,
    ::testing::Values(SaveDuringJobCase{"CrosswordPrint", false, 0, 2, SaveBy::SaveSettingsButton},
                      // Form 2's teacher copy: form 2's start cell is set.
                      SaveDuringJobCase{"CrosswordForms", false, 2, 6, SaveBy::SaveSettingsButton},
                      SaveDuringJobCase{"SudokuPrint", true, 0, 2, SaveBy::SaveSettingsButton},
                      SaveDuringJobCase{"CrosswordFormsClosed", false, 2, 6, SaveBy::CloseBox}),
    [](const ::testing::TestParamInfo<SaveDuringJobCase>& info) { return info.param.name; });

// Print to a PDF file asks before it replaces one, by the name of the file
// it writes: a name typed without ".pdf" is written with it.
class PrintToFileReplaceTest : public ActivityPrintTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(PrintToFileReplaceTest, ReplacingAnEarlierPrintAsksByTheWrittenName) {
  ShowSudoku();
  QFile written(Path("p2f.pdf"));
  PrintTo(Ui().ProgPrnSingleBtn, written.fileName());
  ASSERT_EQ(PdfPageCount(written.fileName()), 1);
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  written.write("earlier");
  written.close();

  // No keeps the earlier file and brings the dialog back; Cancel prints nothing.
  dialogs_->ChooseSave(Path(GetParam()));
  dialogs_->AnswerNo();
  dialogs_->ChooseSave({});
  Ui().ProgPrnSingleBtn->click();
  EXPECT_EQ(dialogs_->Texts(Kind::Question),
            QStringList{"p2f.pdf already exists.\nDo you want to replace it?"});
  EXPECT_EQ(Files(), QStringList{"p2f.pdf"});
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), "earlier");
  written.close();

  dialogs_->ChooseSave(Path(GetParam()));
  dialogs_->AnswerYes();
  Ui().ProgPrnSingleBtn->click();
  EXPECT_EQ(Files(), QStringList{"p2f.pdf"});
  EXPECT_EQ(PdfPageCount(written.fileName()), 1);
}

INSTANTIATE_TEST_SUITE_P(TypedNames, PrintToFileReplaceTest, ::testing::Values("p2f", "p2f.pdf"));

// The dialogs of two jobs in a row: P the printer setup dialog, S the name
// of the PDF file, asked by every job (the setup dialog's own field only
// suggests a name).
struct SetupRuleCase {
  int prnCheck;
  int prnAlways;
  bool accept;
  const char* firstJob;
  const char* secondJob;
  int pdfFiles;
};

class PrinterSetupRuleTest : public ActivityPrintTest,
                             public ::testing::WithParamInterface<SetupRuleCase> {};

TEST_P(PrinterSetupRuleTest, DialogShownAsTheRuleSays) {
  const SetupRuleCase c = GetParam();
  ShowSudoku();
  PrnCheck = c.prnCheck;
  PrnAlways = c.prnAlways;
  int job = 0;
  for (const char* dialogs : {c.firstJob, c.secondJob}) {
    ++job;
    for (const char* d = dialogs; *d != 0; ++d) {
      if (*d == 'P') dialogs_->AnswerPrinterSetup(c.accept);
      if (*d == 'S') dialogs_->ChooseSave(Path(QString("job%1.pdf").arg(job)));
    }
    Ui().ProgPrnSingleBtn->click();
    EXPECT_EQ(PrnCheck, 1);
    EXPECT_TRUE(dialogs_->AllAnswered()) << "job " << job;
  }
  EXPECT_EQ(int(QFile::exists(Path("job1.pdf"))) + int(QFile::exists(Path("job2.pdf"))), c.pdfFiles);
}

INSTANTIATE_TEST_SUITE_P(Rules, PrinterSetupRuleTest,
                         ::testing::Values(SetupRuleCase{0, 0, true, "PS", "S", 2},
                                           SetupRuleCase{0, 0, false, "P", "S", 1},
                                           SetupRuleCase{1, 0, true, "S", "S", 2},
                                           SetupRuleCase{1, 1, true, "PS", "PS", 2}));

TEST_F(ActivityPrintTest, MarginGuideNeverReachesPaper) {
  ShowWordPuzzle(kActCrossword, kAnimalWords);
  const QString with = Path("with.pdf");
  const QString without = Path("without.pdf");
  Margins = 1;
  PrintTo(Ui().ProgPrnSingleBtn, with);
  Margins = 0;
  PrintTo(Ui().ProgPrnSingleBtn, without);
  RunTool("pdftoppm", {"-r", "30", "-png", with, Path("with")});
  RunTool("pdftoppm", {"-r", "30", "-png", without, Path("without")});
  const QImage a(Path("with-1.png"));
  ASSERT_FALSE(a.isNull());
  EXPECT_EQ(a, QImage(Path("without-1.png")));
}

// Text set on the printer measures wider than on the preview; every clue
// the list holds must still reach paper.
struct PaperCase {
  QPageSize::PageSizeId paper;
};

class LongListPrintTest : public ActivityPrintTest,
                          public ::testing::WithParamInterface<PaperCase> {};

TEST_P(LongListPrintTest, EveryClueOfA150ClueCrosswordIsPrintedInOrder) {
  UsePdfPrinter(GetParam().paper);
  ShowLongClueList(146);
  ASSERT_EQ(PuzPlacedCount, 150);
  const QString file = Path("long.pdf");
  PrintTo(Ui().ProgPrnSingleBtn, file);
  const QString text = PdfPageTexts(file).join('\n');
  QStringList clues;
  for (int i = 5; i <= 150; ++i) clues << QString("Clue %1 which").arg(i);
  EXPECT_TRUE(InOrder(text, clues));
}

// The printed page is the exported page: every word in the same place, on
// a printer with edges it cannot print on as on any other.
TEST_P(LongListPrintTest, PrintedPagesSetEveryWordWhereTheExportSetsIt) {
  UsePdfPrinter(GetParam().paper);
  CWCFontSize = 11;
  ShowLongClueList(100);
  ASSERT_GT(ActPageCount, 1);
  dialogs_->ChooseSave(Path("export.pdf"));
  Ui().ProgSaveActBtn->click();
  const QString printed = Path("printed.pdf");
  PrintTo(Ui().ProgPrnSingleBtn, printed);
  ExpectSameWordPlaces(Path("export-CP.pdf"), printed);
}

INSTANTIATE_TEST_SUITE_P(Papers, LongListPrintTest,
                         ::testing::Values(PaperCase{QPageSize::A4}, PaperCase{QPageSize::Letter}));

TEST_F(ActivityPrintTest, ChangePreviewWidthTwiceReturnsToTheFirstWidth) {
  ShowSudoku();
  const QSize first = form_.ActBitmap.size();
  Ui().ProgPreviewBtn->click();
  EXPECT_NE(form_.ActBitmap.size(), first);
  Ui().ProgPreviewBtn->click();
  EXPECT_EQ(form_.ActBitmap.size(), first);
}

TEST_F(ActivityPrintTest, AbortBeforeTheFirstPageSendsNothing) {
  ShowTwoPageCrossword();
  ScriptedSpoolerScope spooler;
  // Nothing was sent, so whatever the spooler last said is not this job's.
  spooler->after.push_back({SpoolerAnswer::Refused, "stale"});
  const QString file = Path("none.pdf");
  ClickAtPoint(Ui().ProgPrnAbortBtn, 1);
  PrintTo(Ui().ProgPrnSingleBtn, file);
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_EQ(StopRequested, 0);
  EXPECT_EQ(ActPageNo, 1);
}

TEST_F(ActivityPrintTest, CancelledPrinterSetupLeavesThePrinterAsItWas) {
  ShowSudoku();
  const QString named = Path("named-in-the-dialog.pdf");
  dialogs_->AnswerPrinterSetup(false, [named](QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::Legal));
    printer.setOutputFileName(named);
  });
  Ui().ProgPrnSetBtn->click();
  EXPECT_TRUE(Printer().outputFileName().isEmpty());
  const QString file = Path("sudoku.pdf");
  PrintTo(Ui().ProgPrnSingleBtn, file);
  EXPECT_FALSE(QFile::exists(named));
  EXPECT_TRUE(PdfPageSize(file).startsWith("612 x 792")) << PdfPageSize(file).toStdString();
}

// What the spooler says before or after a job, and the one error box it gives.
struct SpoolerCase {
  const char* name;
  bool beforeJob;
  SpoolerVerdict verdict;
  const char* message;
  bool printed;
};

void PrintTo(const SpoolerCase& c, std::ostream* out) { *out << c.name; }

class SpoolerVerdictTest : public ActivityPrintTest,
                           public ::testing::WithParamInterface<SpoolerCase> {};

TEST_P(SpoolerVerdictTest, ASpoolerThatDidNotTakeTheJobGivesOneErrorBox) {
  const SpoolerCase c = GetParam();
  ShowWordPuzzle(kActCrossword, kAnimalWords);
  ScriptedSpoolerScope spooler;
  (c.beforeJob ? spooler->before : spooler->after).push_back(c.verdict);
  const QString file = Path("job.pdf");
  // A printer the spooler no longer knows is found before a file is asked for.
  if (c.printed) dialogs_->ChooseSave(file);
  dialogs_->ExpectError();
  Ui().ProgPrnSingleBtn->click();
  EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{c.message});
  EXPECT_EQ(QFile::exists(file), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, SpoolerVerdictTest,
    ::testing::Values(
        SpoolerCase{"Refused", false,
                    {SpoolerAnswer::Refused, "The printer or class is not accepting jobs."},
                    "The printer refused the print job; nothing was printed. The print "
                    "service said: The printer or class is not accepting jobs.",
                    true},
        SpoolerCase{"Unreachable", false,
                    {SpoolerAnswer::Unreachable, ""},
                    "The printer cannot be reached: the print service does not answer, and "
                    "nothing was printed. Check that the print service is running.",
                    true},
        SpoolerCase{"PrinterGone", true,
                    {SpoolerAnswer::PrinterGone, "The printer or class does not exist."},
                    "The printer no longer exists; nothing was printed. Choose another "
                    "printer in the printer setup.",
                    false}),
    [](const ::testing::TestParamInfo<SpoolerCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lexivane::test
