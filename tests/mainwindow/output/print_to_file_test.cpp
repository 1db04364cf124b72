// Printing to a PDF file, for every job: the file is written whole or not
// at all, named by the program's own dialog, and every page is printed.

#include <QFile>
#include <QToolButton>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "mainwindow/listprint/word_list_print_area.h"
#include "tests/mainwindow/output/output_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptedDialogs::Kind;

// Writes past `bytes` fail as on a full disk, for the life of the scope.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

enum class Job { PuzzlePrint, PuzzleForms, WordList };

struct JobCase {
  const char* name;
  Job job;
};

void PrintTo(const JobCase& c, std::ostream* out) { *out << c.name; }

class PrintToFileBase : public OutputTest {
 protected:
  // Shows what the job prints; the button that prints it.
  QAbstractButton* ShowJob(Job job) {
    switch (job) {
      case Job::PuzzlePrint:
        WhichForm = 3;
        ShowWordPuzzle(kActCrossword, kAnimalWords);
        return form_.Puz->ProgPrnSingleBtn;
      case Job::PuzzleForms:
        CWPForms = 2;
        ShowWordPuzzle(kActKrissKrossClues, kAnimalWords);
        return form_.Puz->ProgPrnMultiBtn;
      case Job::WordList:
        LoadWords(45);
        test::MenuEntry(form_, "PrintWordList1")->trigger();
        return form_.WLPrint->Bar.WLPrintBtn;
    }
    return nullptr;
  }

  // Every entry of the test's folder, hidden ones too.
  int EntryCount() const {
    return static_cast<int>(std::distance(fs::directory_iterator(dir_.path().toStdString()),
                                          fs::directory_iterator()));
  }

  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  static void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
};

// How a file cannot be written: what the test sets up at `path`, and the
// print in a scope of its own.
enum class Unwritable { LinkToDevFull, FullDisk, ReadOnlyFile };

struct FailCase {
  const char* name;
  Unwritable how;
};

void PrintTo(const FailCase& c, std::ostream* out) { *out << c.name; }

class PrintToFileTest : public PrintToFileBase, public ::testing::WithParamInterface<JobCase> {};

class PrintToFileFailureTest
    : public PrintToFileBase,
      public ::testing::WithParamInterface<std::tuple<JobCase, FailCase>> {};

TEST_P(PrintToFileFailureTest, AFileThatCannotBeWrittenGivesTheMessageAndTheNextPrintWorks) {
  const auto& [job, fail] = GetParam();
  QAbstractButton* print = ShowJob(job.job);
  ASSERT_NE(print, nullptr);
  const QString first = Path("first.pdf");
  PrintTo(print, first);
  const int pages = PdfPageCount(first);
  ASSERT_GT(pages, 0);
  const QStringList texts = PdfPageTexts(first);

  const QString target = Path("target.pdf");
  const QByteArray old = "%PDF-1.4 an earlier print, whole\n%%EOF\n";
  if (fail.how == Unwritable::LinkToDevFull) {
    ASSERT_TRUE(QFile::link("/dev/full", target));
  } else {
    WriteBytes(target, old);
    if (fail.how == Unwritable::ReadOnlyFile) {
      fs::permissions(target.toStdString(),
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
  }
  const int entries = EntryCount();
  dialogs_->ChooseSave(target);
  // The question names a file there is; a device is none.
  if (fail.how != Unwritable::LinkToDevFull) dialogs_->AnswerYes();
  dialogs_->ExpectError();
  {
    const FileSizeLimit limit(fail.how == Unwritable::FullDisk ? 1000 : RLIM_INFINITY);
    print->click();
  }
  EXPECT_TRUE(dialogs_->AllAnswered());
  EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"Unable to write to " + target});
  if (fail.how == Unwritable::LinkToDevFull) {
    EXPECT_TRUE(fs::is_symlink(target.toStdString()));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  } else {
    EXPECT_EQ(Bytes(target), old);
  }
  EXPECT_EQ(EntryCount(), entries) << "a file was left beside it";

  const QString good = Path("good.pdf");
  PrintTo(print, good);
  EXPECT_EQ(PdfPageCount(good), pages);
  EXPECT_EQ(PdfPageTexts(good), texts);
}

const JobCase kJobs[] = {{"PuzzlePrint", Job::PuzzlePrint},
                         {"PuzzleForms", Job::PuzzleForms},
                         {"WordList", Job::WordList}};

INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintToFileFailureTest,
    ::testing::Combine(::testing::ValuesIn(kJobs),
                       ::testing::Values(FailCase{"LinkToDevFull", Unwritable::LinkToDevFull},
                                         FailCase{"FullDisk", Unwritable::FullDisk},
                                         FailCase{"ReadOnlyFile", Unwritable::ReadOnlyFile})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// A job stopped by its Abort button after its first page: the teacher's
// file stays as it was, a new file is not made, and nothing is said, as for
// a printer. `point` is the job's first stop point after its first page.
struct AbortCase {
  const char* name;
  Job job;
  int point;
};

void PrintTo(const AbortCase& c, std::ostream* out) { *out << c.name; }

class PrintToFileAbortTest : public PrintToFileBase,
                             public ::testing::WithParamInterface<AbortCase> {};

TEST_P(PrintToFileAbortTest, AnAbortedPrintLeavesTheOldFileWholeAndTheNextPrintWorks) {
  const AbortCase& c = GetParam();
  QAbstractButton* print = ShowJob(c.job);
  ASSERT_NE(print, nullptr);
  QAbstractButton* abort =
      c.job == Job::WordList ? form_.WLPrint->Bar.WLCancelPrnBtn : form_.Puz->ProgPrnAbortBtn;
  const QString whole = Path("whole.pdf");
  PrintTo(print, whole);
  const QStringList texts = PdfPageTexts(whole);
  ASSERT_GE(texts.size(), 2) << "an abort after page 1 would not cut the job short";

  const QString target = Path("target.pdf");
  const QByteArray old = "%PDF-1.4 an earlier print, whole\n%%EOF\n";
  WriteBytes(target, old);
  const int entries = EntryCount();
  ClickAtPoint(abort, c.point);
  dialogs_->ChooseSave(target);
  dialogs_->AnswerYes();
  print->click();
  EXPECT_TRUE(dialogs_->AllAnswered());
  EXPECT_EQ(Bytes(target), old);
  EXPECT_EQ(EntryCount(), entries) << "a file was left beside it";
  EXPECT_EQ(StopRequested, 0);

  const QString fresh = Path("fresh.pdf");
  ClickAtPoint(abort, c.point);
  PrintTo(print, fresh);
  EXPECT_TRUE(dialogs_->AllAnswered());
  EXPECT_FALSE(QFile::exists(fresh));
  EXPECT_EQ(EntryCount(), entries);
  // The save and the replace question of the first aborted job, the save of
  // the second: no message.
  EXPECT_EQ(dialogs_->Log().size(), 4U);

  dialogs_->ChooseSave(target);
  dialogs_->AnswerYes();
  print->click();
  EXPECT_TRUE(dialogs_->AllAnswered());
  EXPECT_EQ(PdfPageTexts(target), texts);
}

INSTANTIATE_TEST_SUITE_P(Jobs, PrintToFileAbortTest,
                         ::testing::Values(AbortCase{"PuzzlePrint", Job::PuzzlePrint, 2},
                                           AbortCase{"PuzzleForms", Job::PuzzleForms, 3},
                                           AbortCase{"WordList", Job::WordList, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The setup dialog's own output field names no file: every print to a file
// asks in the program's dialog, and the name chosen there is written, with
// ".pdf" when typed without it.
TEST_P(PrintToFileTest, TheSetupDialogsFileNameIsOnlySuggested) {
  QAbstractButton* print = ShowJob(GetParam().job);
  PrnCheck = 0;
  const QString typed = Path("typed-in-setup");
  dialogs_->AnswerPrinterSetup(true, [typed](QPrinter& printer) {
    printer.setOutputFileName(typed);
  });
  dialogs_->ChooseSave(Path("chosen"));
  print->click();
  EXPECT_TRUE(dialogs_->AllAnswered());
  EXPECT_EQ(dialogs_->Texts(Kind::Save), QStringList{"Print to PDF file"});
  EXPECT_EQ(Files(), QStringList{"chosen.pdf"});
  EXPECT_GT(PdfPageCount(Path("chosen.pdf")), 0);
  // Suggested by the next job, and shown by the next setup dialog.
  EXPECT_EQ(Printer().outputFileName(), Path("chosen.pdf"));
  EXPECT_EQ(Printer().outputFormat(), QPrinter::PdfFormat);
}

// A range or page set chosen once in the setup would drop pages from every
// later job: the printer forgets it when the dialog closes.
TEST_P(PrintToFileTest, APageChoiceInTheSetupIsForgotten) {
  QAbstractButton* print = ShowJob(GetParam().job);
  const QString all = Path("all.pdf");
  PrintTo(print, all);
  PrnCheck = 0;
  dialogs_->AnswerPrinterSetup(true, [](QPrinter& printer) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
  });
  const QString after = Path("after.pdf");
  PrintTo(print, after);
  EXPECT_EQ(Printer().printRange(), QPrinter::AllPages);
  EXPECT_TRUE(Printer().pageRanges().isEmpty());
  EXPECT_EQ(Printer().fromPage(), 0);
  EXPECT_EQ(PdfPageTexts(after), PdfPageTexts(all));
}

INSTANTIATE_TEST_SUITE_P(Jobs, PrintToFileTest, ::testing::ValuesIn(kJobs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexivane::test
