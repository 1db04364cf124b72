/*
 * Tests the word list print page: the preview's paging, printing to PDF on A4 and Letter, the
 * job's name, aborting, spooler refusals, notices, long-clue errors, moving between pages, help,
 * the title and the font. The fixture opens the page from the Print Word List menu entry, and
 * Bar() reaches its toolbar. Prints go to PDF files named through the scripted save dialog.
 * ScriptedSpoolerScope supplies spooler answers for the start of a job and for after it is sent.
 * ClickAtPoint presses Cancel at a chosen point of a job. Results are read from the PDFs, from
 * dialogs_, and from globals such as WLPageNo, WLPrintMode and StopRequested.
 */
#include "mainwindow/listprint/word_list_print_area.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontComboBox>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/globals.h"
#include "mainwindow/common/help.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "tests/mainwindow/output/output_fixture.h"
#include "tests/mainwindow/output/pdf_words.h"
#include "tests/support/scripted_spooler.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

using Kind = ScriptedDialogs::Kind;

class WordListPrintTest : public OutputTest {
 protected:
  WordListPrintToolBar& Bar() { return form_.WLPrint->Bar; }

  void ShowPrintPage() {
    test::MenuEntry(form_, "PrintWordList1")->trigger();
    // A failed ASSERT here returns only from this helper; the calling test goes on.
    ASSERT_EQ(test::Pages(form_, "WLEditControl")->currentWidget(), test::Page(form_, "WLPrintPg"));
  }
};

class WordListPaperTest : public WordListPrintTest,
                          public ::testing::WithParamInterface<QPageSize::PageSizeId> {};

TEST_P(WordListPaperTest, EveryItemOfA45ItemListIsPrintedInOrder) {
  UsePdfPrinter(GetParam());
  LoadWords(45);
  ShowPrintPage();
  const QString file = Path("list.pdf");
  PrintTo(Bar().WLPrintBtn, file);
  QStringList items;
  for (int i = 1; i <= 45; ++i) items << QString("Clue %1 of the list").arg(i);
  // InOrder checks that the 45 item texts appear in this order in the text of all pages joined.
  EXPECT_TRUE(InOrder(PdfPageTexts(file).join('\n'), items));
  // After a print the page goes back to previewing page 1.
  EXPECT_EQ(WLPageNo, 1);
  EXPECT_EQ(WLPrintMode, kPreviewPage);
}

// The printed list is laid out as an export lays it out, edges the printer
// cannot print on or not.
TEST_P(WordListPaperTest, PrintedPagesSetEveryWordWhereAnExportWould) {
  UsePdfPrinter(GetParam());
  // The font size is fixed so the print and the export lay out at the same size.
  WLFontSize = 11;
  LoadWords(45);
  ShowPrintPage();
  const QString printed = Path("list.pdf");
  PrintTo(Bar().WLPrintBtn, printed);
  WriteWordListAsExport(Path("export.pdf"));
  // Compares where each word stands in the export and in the print, so a print offset by the
  // printer's unprintable edges would fail.
  ExpectSameWordPlaces(Path("export.pdf"), printed);
}

INSTANTIATE_TEST_SUITE_P(Papers, WordListPaperTest,
                         ::testing::Values(QPageSize::A4, QPageSize::Letter));

TEST_F(WordListPrintTest, JobIsNamedByTheList) {
  WLName1 = "weather";
  LoadWords(3);
  ShowPrintPage();
  // The title is set to a sudoku's so the test can show that the job name comes from WLName1 and
  // not from the window.
  form_.setWindowTitle("LEXIVANE - Sudoku");
  PrintTo(Bar().WLPrintBtn, Path("list.pdf"));
  EXPECT_EQ(PdfTitle(Path("list.pdf")), "weather - Word List");
}

// A print to a file stopped after page 1 writes nothing: part of a
// document would replace the teacher's file.
TEST_F(WordListPrintTest, AbortAfterPageOneWritesNoFile) {
  LoadWords(45);
  ShowPrintPage();
  ASSERT_GT(WLPageCount, 1);
  const QString file = Path("list.pdf");
  // Cancel is pressed at point 2, after page 1 has been sent.
  ClickAtPoint(Bar().WLCancelPrnBtn, 2);
  PrintTo(Bar().WLPrintBtn, file);
  EXPECT_FALSE(QFile::exists(file));
  // The stop request is cleared once the job ends, so the next print is not stopped.
  EXPECT_EQ(StopRequested, 0);
  EXPECT_EQ(WLPageNo, 1);
}

TEST_F(WordListPrintTest, AbortBeforeTheFirstPageSendsNothing) {
  LoadWords(45);
  ShowPrintPage();
  const QString file = Path("list.pdf");
  // Cancel is pressed at point 1, before any page is sent.
  ClickAtPoint(Bar().WLCancelPrnBtn, 1);
  PrintTo(Bar().WLPrintBtn, file);
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_EQ(StopRequested, 0);
}

TEST_F(WordListPrintTest, AJobTheSpoolerRefusedGivesOneErrorBox) {
  LoadWords(3);
  ShowPrintPage();
  ScriptedSpoolerScope spooler;
  // An "after" answer refuses the job once it was sent. The error box quotes the spooler's text
  // after the fixed message.
  spooler->after.push_back({SpoolerAnswer::Refused, "Destination is not accepting jobs."});
  dialogs_->ChooseSave(Path("list.pdf"));
  dialogs_->ExpectError();
  Bar().WLPrintBtn->click();
  EXPECT_EQ(dialogs_->Texts(Kind::Error),
            QStringList{"The printer refused the print job; nothing was printed. The print "
                        "service said: Destination is not accepting jobs."});
}

// A word list print that does not finish, and whether it gives an error box.
struct UnfinishedCase {
  const char* name;
  std::optional<SpoolerVerdict> before;  // the spooler's answer as the job begins
  std::optional<SpoolerVerdict> after;   // and once it was sent
  bool fileNamed;                        // false: the PDF file's name is cancelled
};

void PrintTo(const UnfinishedCase& c, std::ostream* out) { *out << c.name; }

class UnfinishedListPrintTest : public WordListPrintTest,
                                public ::testing::WithParamInterface<UnfinishedCase> {};

TEST_P(UnfinishedListPrintTest, ThePreviewShowsThePageItShowed) {
  const UnfinishedCase c = GetParam();
  LoadWords(45);
  ShowPrintPage();
  // At least three pages are needed so that page 2 can be shown and then stepped back from.
  ASSERT_GT(WLPageCount, 2);
  Bar().WLNextPageBtn->click();
  // copy() takes a deep copy, so a repaint of WLBitmap cannot change the reference.
  const QImage shown = form_.WLBitmap.copy();
  ScriptedSpoolerScope spooler;
  if (c.before) spooler->before.push_back(*c.before);
  if (c.after) spooler->after.push_back(*c.after);
  // A save name is queued unless the spooler refuses at the start without a name. That gives an
  // empty name for FileNameCancelled, none for Refused and QueueRemoved, and list.pdf for
  // RefusedOnceSent.
  if (c.fileNamed || !c.before) dialogs_->ChooseSave(c.fileNamed ? Path("list.pdf") : QString());
  // Every case except the cancelled file name gives one error box.
  if (c.before || c.after) dialogs_->ExpectError();
  Bar().WLPrintBtn->click();
  EXPECT_EQ(WLPageNo, 2);
  EXPECT_EQ(WLPrintMode, kPreviewPage);
  EXPECT_TRUE(form_.WLBitmap == shown) << "the preview shows page 2 as it did";
  // Stepping back from page 2 without a beep shows that paging still works after the unfinished
  // print.
  Bar().WLPrevPageBtn->click();
  EXPECT_EQ(dialogs_->beeps, 0);
  EXPECT_EQ(WLPageNo, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, UnfinishedListPrintTest,
    ::testing::Values(
        UnfinishedCase{"FileNameCancelled", std::nullopt, std::nullopt, false},
        UnfinishedCase{"Refused", SpoolerVerdict{SpoolerAnswer::Refused, "not accepting"},
                       std::nullopt, false},
        UnfinishedCase{"QueueRemoved", SpoolerVerdict{SpoolerAnswer::PrinterGone, {}},
                       std::nullopt, false},
        UnfinishedCase{"RefusedOnceSent", std::nullopt,
                       SpoolerVerdict{SpoolerAnswer::Refused, "not accepting"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordListPrintTest, PagingBeepsAtEitherEndAndOnePageDisablesIt) {
  LoadWords(45);
  ShowPrintPage();
  // The count is taken once, so the loop below stops on the last page.
  const int pages = WLPageCount;
  ASSERT_GT(pages, 1);
  EXPECT_TRUE(Bar().WLNextPageBtn->isEnabled());
  // Previous on page 1 beeps and stays put.
  Bar().WLPrevPageBtn->click();
  EXPECT_EQ(dialogs_->beeps, 1);
  for (int p = 2; p <= pages; ++p) Bar().WLNextPageBtn->click();
  EXPECT_EQ(WLPageNo, pages);
  Bar().WLNextPageBtn->click();
  EXPECT_EQ(dialogs_->beeps, 2);
  EXPECT_EQ(WLPageNo, pages);

  // Changing the font size lays the list out again and goes back to page 1. The global follows the
  // spin box.
  Bar().WLFontSize->setValue(Bar().WLFontSize->value() - 2);
  EXPECT_EQ(WLPageNo, 1);
  EXPECT_EQ(WLFontSize, Bar().WLFontSize->value());

  // Three words fit on one page, so both paging buttons are disabled.
  LoadWords(3);
  ShowPrintPage();
  EXPECT_EQ(WLPageCount, 1);
  EXPECT_FALSE(Bar().WLPrevPageBtn->isEnabled());
  EXPECT_FALSE(Bar().WLNextPageBtn->isEnabled());
}

TEST_F(WordListPrintTest, NoListLoadedGivesANotice) {
  // One notice is queued for each of the two menu commands.
  dialogs_->ExpectNotice();
  dialogs_->ExpectNotice();
  test::MenuEntry(form_, "PrintWordList1")->trigger();
  test::MenuEntry(form_, "PrinterSetUp1")->trigger();
  EXPECT_EQ(dialogs_->Texts(Kind::Notice),
            (QStringList{"No Word List in Memory", "No Word List in Memory"}));
}

// Print Word List commits the grid twice; a long clue is told of once.
TEST_F(WordListPrintTest, EachLongClueGivesOneErrorBox) {
  LoadWords(3);
  // 125 and 150 characters, both over the 120-character limit. Each message starts with that
  // count.
  const std::string first(125, 'a');
  const std::string third = std::string(149, 'b') + "c";
  // WLClueList is indexed from 1 here, so these are the first and third clues.
  WLClueList[1] = first;
  WLClueList[3] = third;
  // Pushes the long clues into the grid so that committing the grid meets them.
  form_.WordList->WordListToGrid();
  dialogs_->ExpectError();
  dialogs_->ExpectError();
  ShowPrintPage();
  EXPECT_EQ(dialogs_->Texts(Kind::Error),
            (QStringList{QString::fromStdString("125 Characters\n" + first +
                                                "\nMaximum clue length is 120 characters"),
                         QString::fromStdString("150 Characters\n" + third +
                                                "\nMaximum clue length is 120 characters")}));
  // The over-long clue is kept whole, not cut to 120 characters.
  EXPECT_EQ(WLClueList.at(3), third);
}

TEST_F(WordListPrintTest, GridToolbarLeadsToThePrintPageAndEditWordListBack) {
  LoadWords(3);
  form_.WordList->PrintWLBtn->click();
  EXPECT_EQ(test::Pages(form_, "MainPageControl")->currentWidget(),
            test::Page(form_, "WLGridPage"));
  EXPECT_EQ(test::Pages(form_, "WLEditControl")->currentWidget(), test::Page(form_, "WLPrintPg"));
  EXPECT_EQ(WLPageNo, 1);
  // Printer setup is answered as cancelled, so the page stays as it was.
  dialogs_->AnswerPrinterSetup(false);
  form_.WordList->PrintWLSetUpBtn->click();
  Bar().EditWLBtn->click();
  EXPECT_EQ(test::Pages(form_, "MainPageControl")->currentWidget(),
            test::Page(form_, "WLGridPage"));
  EXPECT_EQ(test::Pages(form_, "WLEditControl")->currentWidget(), test::Page(form_, "WLGridPg"));
}

// The page prints the word list whatever puzzle came before: its help is
// the word list's.
TEST_F(WordListPrintTest, HelpOpensTheWordListHelpWhateverPuzzleWasBuilt) {
  LoadWords(3);
  ShowPrintPage();
  const QUrl wordLists = QUrl::fromLocalFile(
      HelpFolder(QCoreApplication::applicationDirPath()) + "/" + HelpPageName(kHelpWordLists));
  std::vector<QUrl> expected;
  // expected grows by one URL on each pass, so each click must open exactly the word list help
  // page once, whatever CurActivity is.
  for (int activity : {kActNone, kActCrossword, kActKrissKrossClues, kActSudoku}) {
    CurActivity = activity;
    Bar().RzToolbarButton24->click();
    expected.push_back(wordLists);
    EXPECT_EQ(dialogs_->openedUrls, expected) << activity;
  }
}

// Whichever way the teacher comes to the word list page or its print tab,
// the window's title names it, not the page left.
TEST_F(WordListPrintTest, TheTitleNamesTheWordListTabShown) {
  LoadWords(3);
  const auto title = [this] { return form_.windowTitle().toStdString(); };
  const std::string list = ProductTitle + " - Word List";
  const std::string printing = ProductTitle + " - Print Word List";
  // Preferences, then Instructions below, make the title start from another page before each way
  // in.
  test::MenuEntry(form_, "Preferences1")->trigger();
  test::MenuEntry(form_, "EditWordList1")->trigger();
  EXPECT_EQ(title(), list) << "Edit > Edit Word List";
  test::MenuEntry(form_, "Instructions1")->trigger();
  ShowPrintPage();
  EXPECT_EQ(title(), printing) << "File > Print Word List";
  Bar().EditWLBtn->click();
  EXPECT_EQ(title(), list) << "Edit Word List on the print page";
  form_.WordList->PrintWLBtn->click();
  EXPECT_EQ(title(), printing) << "Print on the word list page";
  test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
  // The crossword's title must differ from the word list's, or the next check would prove nothing.
  ASSERT_NE(title(), list);
  form_.Puz->EditWLBtn2->click();
  EXPECT_EQ(title(), list) << "Edit Word List on the puzzle page";
  test::MenuEntry(form_, "About1")->trigger();
  // Opening a list file from the About page must also show the word list page and its title.
  dialogs_->ChooseOpen(LEXIVANE_FIXTURES "/wordlists/farm.wlc");
  test::MenuEntry(form_, "Open1")->trigger();
  EXPECT_EQ(title(), list) << "File > Open";
}

TEST_F(WordListPrintTest, FontNameServesBothPages) {
  LoadWords(3);
  ShowPrintPage();
  Bar().ListFontName->setCurrentFont(QFont("DejaVu Serif"));
  EXPECT_EQ(WLFontName, "DejaVu Serif");
  // The font chosen on the print page also shows in the puzzle page's font box.
  EXPECT_EQ(form_.Puz->ProgFontName->currentFont().family(), "DejaVu Serif");
}

}  // namespace
}  // namespace lexivane::test
