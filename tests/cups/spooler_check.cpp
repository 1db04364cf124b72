// Prints through a real CUPS server that scripts/cups-check starts, with a
// PDF queue on A4 and one on Letter, and reads back what arrived.

#include <QDeadlineTimer>
#include <QDir>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintEngine>
#include <QRegularExpression>
#include <QThread>
#include <QToolButton>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "mainwindow/common/job_print_dialog.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "mainwindow/listprint/word_list_print_area.h"
#include "tests/mainwindow/output/output_fixture.h"
#include "tests/mainwindow/output/pdf_words.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

using Kind = ScriptedDialogs::Kind;

QString Env(const char* name) { return QString::fromLocal8Bit(std::getenv(name)); }

// "612 x 792 pts (letter)" -> "612x792", whole points.
QString PaperPoints(const QString& pdfinfoSize) {
  const QStringList parts = pdfinfoSize.split(' ');
  if (parts.size() < 3) return pdfinfoSize;
  return QString("%1x%2").arg(qRound(parts[0].toDouble())).arg(qRound(parts[2].toDouble()));
}

QString QueuePaperPoints() { return Env("LEXIVANE_CUPS_PAPER") == "A4" ? "595x842" : "612x792"; }

QString Squeezed(QString text) { return text.remove(QRegularExpression("\\s")); }

class SpoolerCheck : public OutputTest {
 protected:
  // The queue's own printer, as the program starts it.
  void UseTestPrinter() override {}

  void SetUp() override {
    OutputTest::SetUp();
    queue_ = Env("LEXIVANE_CUPS_QUEUE");
    ASSERT_FALSE(queue_.isEmpty()) << "run through scripts/cups-check";
    out_ = QDir(Env("LEXIVANE_CUPS_OUT")).filePath(queue_);
    ASSERT_EQ(Printer().outputFormat(), QPrinter::NativeFormat);
    ASSERT_EQ(Printer().printerName(), queue_);
  }

  QStringList Arrived() const { return QDir(out_).entryList({"*.pdf"}, QDir::Files, QDir::Time); }

  // What the program handed the spooler for its last job: the spooler keeps
  // it, and its text can be read, unlike the queue's own re-rendered PDF.
  static QString LastSpooledDocument() {
    const QDir spool(Env("LEXIVANE_CUPS_SPOOL"));
    const QStringList documents = spool.entryList({"d*-001"}, QDir::Files, QDir::Time);
    return documents.isEmpty() ? QString() : spool.filePath(documents.first());
  }

  // Prints the puzzle on screen; the text of the one error box it gave.
  QString PrintGivingOneError() {
    dialogs_->ExpectError();
    form_.Puz->ProgPrnSingleBtn->click();
    const QStringList errors = dialogs_->Texts(Kind::Error);
    return errors.size() == 1 ? errors[0] : QString("%1 error boxes").arg(errors.size());
  }

  // "device for NAME: URI" -> URI.
  static QString DeviceOf(const QString& queue) {
    return RunTool("lpstat", {"-v", queue}).section(": ", 1).trimmed();
  }

  QStringList JobLines() const {
    return RunTool("lpstat", {"-W", "all", "-o", queue_}).split('\n', Qt::SkipEmptyParts);
  }

  // The file the next job wrote, once the spooler has finished it.
  QString WaitForNewFile(const QStringList& before) const {
    const QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
      const bool pending = !RunTool("lpstat", {"-o", queue_}).trimmed().isEmpty();
      for (const QString& name : Arrived())
        if (!pending && !before.contains(name)) return QDir(out_).filePath(name);
      QThread::msleep(300);
    }
    ADD_FAILURE() << "nothing arrived in " << out_.toStdString();
    return {};
  }

  void LoadWords(int count) {
    WLWordList = {""};
    WLClueList = {""};
    for (int i = 1; i <= count; ++i) {
      WLWordList.push_back("WORD" + std::to_string(i));
      WLClueList.push_back("Clue " + std::to_string(i) + " of the list, long enough to wrap");
    }
    WLWordCount = count;
    form_.WordList->WordListToGrid();
    WLModified = 0;
  }

  QString queue_;
  QString out_;
};

TEST_F(SpoolerCheck, StartsOnTheQueuesOwnDefaultPaper) {
  const QString paper = Env("LEXIVANE_CUPS_PAPER");
  EXPECT_EQ(Printer().pageLayout().pageSize().key(), paper);
  ShowSudoku();
  const QStringList before = Arrived();
  form_.Puz->ProgPrnSingleBtn->click();
  const QString file = WaitForNewFile(before);
  EXPECT_EQ(PaperPoints(PdfPageSize(file)), QueuePaperPoints());
}

TEST_F(SpoolerCheck, PrintedCrosswordArrivesWithThePagesOfTheSaveExport) {
  CWCFontSize = 16;
  ShowWordPuzzle(kActCrossword, LongClueAnimals());
  dialogs_->ChooseSave(Path("export.pdf"));
  form_.Puz->ProgSaveActBtn->click();
  // The one PDF file the export wrote, named as its settings say.
  const QStringList written = QDir(dir_.path()).entryList({"export*.pdf"});
  ASSERT_EQ(written.size(), 1);
  const QString exported = Path(written[0]);
  QStringList clues;
  for (const std::string& clue : PuzPlacedClues)
    if (!clue.empty()) clues << QString::fromStdString(clue).left(20);
  ASSERT_FALSE(clues.isEmpty());
  const QStringList before = Arrived();
  form_.Puz->ProgPrnSingleBtn->click();
  const QString printed = WaitForNewFile(before);
  ASSERT_GE(PdfPageCount(exported), 2);
  EXPECT_EQ(PdfPageCount(printed), PdfPageCount(exported));
  EXPECT_EQ(PaperPoints(PdfPageSize(printed)), PaperPoints(PdfPageSize(exported)));
  EXPECT_EQ(PaperPoints(PdfPageSize(printed)), QueuePaperPoints());
  const QString sent = LastSpooledDocument();
  for (const QString& document : {exported, sent}) {
    const QString text = Squeezed(PdfPageTexts(document).join(""));
    for (const QString& clue : clues)
      EXPECT_TRUE(text.contains(Squeezed(clue))) << clue.toStdString() << " in "
                                                 << document.toStdString();
  }
  const QString keep = Env("LEXIVANE_CUPS_KEEP");
  if (!keep.isEmpty()) {
    QFile::copy(printed, keep + "/printed-" + queue_ + ".pdf");
    QFile::copy(exported, keep + "/exported-" + queue_ + ".pdf");
  }
}

TEST_F(SpoolerCheck, PrintedWordListArrivesWholeOnTheQueuesPaper) {
  LoadWords(60);
  test::MenuEntry(form_, "PrintWordList1")->trigger();
  const int pages = WLPageCount;
  ASSERT_GT(pages, 1);
  const QStringList before = Arrived();
  form_.WLPrint->Bar.WLPrintBtn->click();
  const QString printed = WaitForNewFile(before);
  EXPECT_EQ(PdfPageCount(printed), pages);
  EXPECT_EQ(PaperPoints(PdfPageSize(printed)), QueuePaperPoints());
  QStringList clues;
  for (int i = 1; i <= 60; ++i) clues << QString("Clue %1 of the list").arg(i);
  EXPECT_TRUE(InOrder(PdfPageTexts(LastSpooledDocument()).join('\n'), clues));
}

// Landscape chosen in the printer setup or not, what the spooler was given
// sets every word where the Save export does, on portrait paper.
class PrintedPlacesCheck : public SpoolerCheck, public ::testing::WithParamInterface<bool> {
 protected:
  // The next job shows the setup dialog, where Landscape is chosen.
  void ChooseLandscapeWhenAsked() {
    if (!GetParam()) return;
    PrnCheck = 0;
    dialogs_->AnswerPrinterSetup(true, [](QPrinter& printer) {
      printer.setPageOrientation(QPageLayout::Landscape);
    });
  }

  // The printed file arrived portrait, and the document sent is `reference`'s.
  void ExpectPortraitPages(const QString& arrived, const QString& reference) {
    const QStringList size = PaperPoints(PdfPageSize(arrived)).split('x');
    ASSERT_EQ(size.size(), 2);
    EXPECT_LT(size[0].toInt(), size[1].toInt());
    const QString sent = LastSpooledDocument();
    ExpectSameWordPlaces(reference, sent);
    const double width = PdfPageSize(sent).section(' ', 0, 0).toDouble();
    for (const PdfWord& word : PdfWords(sent))
      ASSERT_LE(word.xMax, width) << word.text.toStdString() << " on page " << word.page;
  }
};

TEST_P(PrintedPlacesCheck, PrintedCrosswordSetsEveryWordWhereTheExportSetsIt) {
  CWCFontSize = 11;
  ShowWordPuzzle(kActCrossword, LongClueAnimals());
  dialogs_->ChooseSave(Path("places.pdf"));
  form_.Puz->ProgSaveActBtn->click();
  const QStringList written = QDir(dir_.path()).entryList({"places*.pdf"});
  ASSERT_EQ(written.size(), 1);
  const QStringList before = Arrived();
  ChooseLandscapeWhenAsked();
  form_.Puz->ProgPrnSingleBtn->click();
  const QString arrived = WaitForNewFile(before);
  ASSERT_FALSE(arrived.isEmpty());
  ExpectPortraitPages(arrived, Path(written[0]));
}

TEST_P(PrintedPlacesCheck, PrintedWordListSetsEveryWordWhereAnExportWould) {
  WLFontSize = 11;
  LoadWords(60);
  test::MenuEntry(form_, "PrintWordList1")->trigger();
  const QStringList before = Arrived();
  ChooseLandscapeWhenAsked();
  form_.WLPrint->Bar.WLPrintBtn->click();
  const QString arrived = WaitForNewFile(before);
  ASSERT_FALSE(arrived.isEmpty());
  WriteWordListAsExport(Path("list-export.pdf"));
  ExpectPortraitPages(arrived, Path("list-export.pdf"));
}

INSTANTIATE_TEST_SUITE_P(Setup, PrintedPlacesCheck, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "LandscapeChosen" : "AsStarted");
                         });

TEST_F(SpoolerCheck, RefusedJobGivesItsMessage) {
  ShowSudoku();
  RunTool("cupsreject", {queue_});
  const QString error = PrintGivingOneError();
  RunTool("cupsaccept", {queue_});
  EXPECT_TRUE(error.startsWith("The printer \"" + queue_ + "\" refused the print job"))
      << error.toStdString();
}

TEST_F(SpoolerCheck, AbortBeforeTheFirstPageSendsNothing) {
  ShowWordPuzzle(kActCrossword, kAnimalWords);
  const QStringList jobs = JobLines();
  ClickAtPoint(form_.Puz->ProgPrnAbortBtn, 1);
  form_.Puz->ProgPrnSingleBtn->click();
  EXPECT_EQ(JobLines(), jobs);
}

TEST_F(SpoolerCheck, CancelledSetupKeepsTheQueue) {
  ShowSudoku();
  dialogs_->AnswerPrinterSetup(false, [this](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("chosen.pdf"));
  });
  form_.Puz->ProgPrnSetBtn->click();
  EXPECT_EQ(Printer().printerName(), queue_);
  const QStringList before = Arrived();
  form_.Puz->ProgPrnSingleBtn->click();  // no PDF file is asked for
  EXPECT_FALSE(WaitForNewFile(before).isEmpty());
  EXPECT_FALSE(QFile::exists(Path("chosen.pdf")));
}

// Odd pages and a range chosen once in the printer setup (where the print
// server would pick the pages) drop no page: both copies of a two-page
// crossword arrive whole.
TEST_F(SpoolerCheck, APageChoiceInTheSetupDropsNoPage) {
  CWCFontSize = 16;
  WhichForm = 3;
  ShowWordPuzzle(kActCrossword, LongClueAnimals());
  ASSERT_EQ(ActPageCount, 2);
  PrnCheck = 0;
  dialogs_->AnswerPrinterSetup(true, [](QPrinter& printer) {
    const auto cupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    QStringList options = printer.printEngine()->property(cupsOptions).toStringList();
    options << "page-set" << "odd";
    printer.printEngine()->setProperty(cupsOptions, options);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(1, 1);
  });
  const QStringList before = Arrived();
  form_.Puz->ProgPrnSingleBtn->click();
  EXPECT_EQ(PdfPageCount(WaitForNewFile(before)), 4);
}

// Qt's own print dialog, on a printer that last printed to a file: it comes
// up with the file printer chosen, offers no name to type and no choice of
// pages, on the file printer or on a queue.
TEST_F(SpoolerCheck, ThePrintDialogKeepsTheFilePrinterAndOffersNoPageChoice) {
  QPrinter printer;  // the dialog turns the printer it is given
  JobPrintDialog dialog(&printer, true, Path("last.pdf"), nullptr);
  dialog.show();
  QCoreApplication::processEvents();
  auto* printers = dialog.findChild<QComboBox*>("printers");
  auto* field = dialog.findChild<QLineEdit*>("filename");
  ASSERT_NE(printers, nullptr);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(printers->currentText(), "Print to File (PDF)");
  EXPECT_EQ(field->text(), Path("last.pdf"));
  EXPECT_FALSE(field->isEnabled());
  for (int queue : {printers->findText(queue_), printers->findText("Print to File (PDF)")}) {
    printers->setCurrentIndex(queue);
    QCoreApplication::processEvents();
    for (const char* name : {"pageSetCombo", "printRange", "pagesRadioButton", "filename"}) {
      auto* widget = dialog.findChild<QWidget*>(name);
      ASSERT_NE(widget, nullptr) << name;
      EXPECT_FALSE(widget->isEnabled()) << name << " on " << printers->currentText().toStdString();
    }
  }
  dialog.reject();
}

// A queue of its own is removed, before the job or while it runs (where
// the job lets window messages run, before its first page), so the queue
// the other checks print on stays, whatever order they run in.
class RemovedPrinterCheck : public SpoolerCheck, public ::testing::WithParamInterface<bool> {};

TEST_P(RemovedPrinterCheck, RemovedPrinterGivesItsMessage) {
  const bool duringJob = GetParam();
  const QString doomed = queue_ + "-removed";
  RunTool("lpadmin", {"-p", doomed, "-E", "-v", DeviceOf(queue_), "-P", Env("LEXIVANE_CUPS_PPD")});
  ShowWordPuzzle(kActCrossword, kAnimalWords);
  Printer().setPrinterName(doomed);
  ASSERT_EQ(Printer().printerName(), doomed);
  const auto remove = [doomed] { RunTool("lpadmin", {"-x", doomed}); };
  if (duringJob) {
    RunAtPoint(1, remove);
  } else {
    remove();
  }
  const QString error = PrintGivingOneError();
  EXPECT_TRUE(error.startsWith("The printer \"" + doomed + "\" no longer exists"))
      << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(When, RemovedPrinterCheck, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "DuringTheJob" : "BeforeTheJob");
                         });

// Stops the server: scripts/cups-check runs it alone, after the others.
TEST_F(SpoolerCheck, StoppedServerGivesItsMessage) {
  ShowSudoku();
  ASSERT_EQ(::kill(Env("LEXIVANE_CUPSD_PID").toInt(), SIGTERM), 0);
  const QDeadlineTimer deadline(30000);
  while (!deadline.hasExpired() && RunTool("lpstat", {"-r"}).contains("is running"))
    QThread::msleep(200);
  const QString error = PrintGivingOneError();
  EXPECT_TRUE(error.startsWith("The printer \"" + queue_ + "\" cannot be reached"))
      << error.toStdString();
}

}  // namespace
}  // namespace lexivane::test
