#include <QAction>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStackedWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "mainwindow/wordlist/word_list_area.h"
#include "mainwindow/listprint/word_list_print_area.h"
#include "tests/mainwindow/output/output_fixture.h"
#include "tests/mainwindow/output/pdf_words.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

// Where each word of every page lies, as pdftotext measures it.
QString WordBoxes(const QString& path) {
  QStringList words;
  for (const QString& line : RunTool("pdftotext", {"-bbox", path, "-"}).split('\n'))
    if (line.trimmed().startsWith("<word")) words << line.trimmed();
  return words.join('\n');
}

class PaperChangeTest;

struct PaperJob {
  const char* name;
  std::function<QAbstractButton*(PaperChangeTest&)> show;  // shows the job, returns its button
  bool exports = false;  // a Save, whose setup dialog is the Print SetUp button's
};

void PrintTo(const PaperJob& job, std::ostream* os) { *os << job.name; }

class PaperChangeTest : public OutputTest, public ::testing::WithParamInterface<PaperJob> {
 public:
  TMainForm& Form() { return form_; }
  using OutputTest::LoadWords;
  void ShowCrossword() { ShowWordPuzzle(kActCrossword, kAnimalWords); }

 protected:
  // A crossword left in the shared tables would be drawn by the next window
  // this test program makes.
  void TearDown() override {
    ResetLayout(CWPTotalCols, CWPTotalRows);
    CurActivity = 0;
  }

  // The job's pages, printed on `paper` after the preview was measured on
  // `shownOn`; the setup dialog makes the change.
  QString PrintOn(QPageSize::PageSizeId shownOn, QPageSize::PageSizeId paper, const QString& name) {
    return PrintAfterSetup(shownOn, name,
                           [paper](QPrinter& printer) { printer.setPageSize(QPageSize(paper)); });
  }

  QString PrintAfterSetup(QPageSize::PageSizeId shownOn, const QString& name,
                          std::function<void(QPrinter&)> change) {
    UsePdfPrinter(shownOn);
    QAbstractButton* print = GetParam().show(*this);
    dialogs_->AnswerPrinterSetup(true, std::move(change));
    if (GetParam().exports) {
      form_.Puz->ProgPrnSetBtn->click();
    } else {
      PrnCheck = 0;
    }
    const QString file = Path(name);
    PrintTo(print, file);
    EXPECT_TRUE(dialogs_->AllAnswered());
    return file;
  }
};

// Paper changed in the setup dialog, A4 to Legal, gives the very pages of a
// job whose preview was on Legal already: the sudoku's cells stay square and
// the word list's lines keep their spacing.
TEST_P(PaperChangeTest, PagesAfterAPaperChangeAreThoseOfTheNewPaper) {
  const QString onLegal = PrintOn(QPageSize::Legal, QPageSize::Legal, "legal.pdf");
  const QString changed = PrintOn(QPageSize::A4, QPageSize::Legal, "changed.pdf");
  const QString expected = WordBoxes(onLegal);
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_EQ(PdfPageSize(changed), PdfPageSize(onLegal));
  EXPECT_EQ(WordBoxes(changed), expected);
}

// A setup dialog may hand the printer back with margins of its own, as
// Qt's dialog does with another queue or paper: the pages stay where they were.
TEST_P(PaperChangeTest, MarginsTheSetupDialogBringsDoNotMoveThePage) {
  const QString plain = PrintOn(QPageSize::A4, QPageSize::A4, "plain.pdf");
  const QString wide = PrintAfterSetup(QPageSize::A4, "wide.pdf", [](QPrinter& printer) {
    printer.setPageMargins(QMarginsF(30, 25, 30, 25), QPageLayout::Millimeter);
  });
  const QString expected = WordBoxes(plain);
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_EQ(WordBoxes(wide), expected);
}

// The width of the first page, in points.
double PdfPageWidth(const QString& path) { return PdfPageSize(path).section(' ', 0, 0).toDouble(); }

// Landscape chosen in the setup dialog is not kept: every job is portrait,
// so the pages are those of a portrait job, none cut at the paper's edge.
TEST_P(PaperChangeTest, LandscapeChosenGivesThePagesOfAPortraitJob) {
  const QString portrait = PrintOn(QPageSize::A4, QPageSize::A4, "portrait.pdf");
  const QString landscape = PrintAfterSetup(QPageSize::A4, "landscape.pdf", [](QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Landscape);
  });
  EXPECT_EQ(PdfPageSize(landscape), PdfPageSize(portrait));
  ExpectSameWordPlaces(portrait, landscape);
  const double width = PdfPageWidth(landscape);
  for (const PdfWord& word : PdfWords(landscape))
    ASSERT_LE(word.xMax, width) << word.text.toStdString() << " on page " << word.page;
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, PaperChangeTest,
    ::testing::Values(
        PaperJob{"SudokuOneCopy",
                 [](PaperChangeTest& test) -> QAbstractButton* {
                   UseSudokuPage();
                   ActPageReady = 1;
                   test.Form().Preview->RefreshActivityPreview();
                   return test.Form().Puz->ProgPrnSingleBtn;
                 }},
        PaperJob{"SudokuBothCopies",
                 [](PaperChangeTest& test) -> QAbstractButton* {
                   UseSudokuPage();
                   WhichForm = 3;
                   ActPageReady = 1;
                   test.Form().Preview->RefreshActivityPreview();
                   return test.Form().Puz->ProgPrnSingleBtn;
                 }},
        PaperJob{"CrosswordOneCopy",
                 [](PaperChangeTest& test) -> QAbstractButton* {
                   test.ShowCrossword();
                   return test.Form().Puz->ProgPrnSingleBtn;
                 }},
        PaperJob{"CrosswordForms",
                 [](PaperChangeTest& test) -> QAbstractButton* {
                   test.ShowCrossword();
                   CWPForms = 2;
                   return test.Form().Puz->ProgPrnMultiBtn;
                 }},
        PaperJob{"WordListPage",
                 [](PaperChangeTest& test) -> QAbstractButton* {
                   TMainForm& form = test.Form();
                   test.LoadWords(40);
                   test::MenuEntry(form, "PrintWordList1")->trigger();
                   return form.WLPrint->Bar.WLPrintBtn;
                 }},
        PaperJob{"CrosswordExport",
                 [](PaperChangeTest& test) -> QAbstractButton* {
                   test.ShowCrossword();
                   ActFileName = 0;  // the file is the name given
                   return test.Form().Puz->ProgSaveActBtn;
                 },
                 true}),
    [](const ::testing::TestParamInfo<PaperJob>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexivane::test
