/*
 * Tests the puzzle page's Save, Copy Text and Copy Picture commands. SaveAs queues a name for the
 * save dialog and clicks Save, and Files() lists what the output folder then holds. The typed
 * extension chooses PDF, JPEG, BMP or text, and no extension gives a PDF. The written names add an
 * activity suffix (-CP, -KC, -SD) when ActFileName is set, a copy suffix (-S or -T), a form number
 * and a page letter, where these apply. The cases check those names, the replace question and
 * declining it, PDF pages and paper, CR-LF text, both copies in one text, the clipboard, JPEG
 * quality and an unwritable folder.
 */
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QFile>
#include <QImage>
#include <QToolButton>
#include <gtest/gtest.h>

#include "mainwindow/output/activity_output.h"
#include "plaintext/text_export.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "tests/mainwindow/output/output_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

using Kind = ScriptedDialogs::Kind;

// Words whose crossword takes one page.
WordClues FewAnimals() { return WordClues(kAnimalWords.begin(), kAnimalWords.begin() + 12); }

class ActivityExportTest : public OutputTest {
 protected:
  // Each call opens exactly one save dialog. Tests that expect a question or a notice queue their
  // answers themselves.
  void SaveAs(const QString& name) {
    dialogs_->ChooseSave(Path(name));
    form_.Puz->ProgSaveActBtn->click();
  }

  // A sudoku, or a word puzzle of the few animals.
  void ShowKind(int activity) {
    // ShowSudoku is used for kActSudoku; every other activity gets a word puzzle of FewAnimals.
    if (activity == kActSudoku) {
      ShowSudoku();
    } else {
      ShowWordPuzzle(activity, FewAnimals());
    }
  }
};

struct OnePageCase {
  // 1 is the student copy (-S) and 2 the teacher copy (-T).
  int whichForm;
  // When not zero, the activity suffix -CP is added after the typed name.
  int actFileName;
  const char* file;
};

class OnePagePictureTest : public ActivityExportTest,
                           public ::testing::WithParamInterface<OnePageCase> {};

TEST_P(OnePagePictureTest, OnePictureNamedByActivityAndCopy) {
  ShowWordPuzzle(kActCrossword, FewAnimals());
  // With one page, no A/B page letter is added.
  ASSERT_EQ(ActPageCount, 1);
  WhichForm = GetParam().whichForm;
  ActFileName = GetParam().actFileName;
  SaveAs("Animals.jpg");
  EXPECT_EQ(Files(), QStringList{GetParam().file});
  // Each picture is the size of the on-screen bitmap.
  EXPECT_EQ(QImage(Path(GetParam().file)).size(), form_.ActBitmap.size());
}

// For example, {1, 1} builds Animals, then -CP for the activity, then -S for the student copy,
// giving Animals-CP-S.jpg.
INSTANTIATE_TEST_SUITE_P(Copies, OnePagePictureTest,
                         ::testing::Values(OnePageCase{1, 1, "Animals-CP-S.jpg"},
                                           OnePageCase{2, 1, "Animals-CP-T.jpg"},
                                           OnePageCase{1, 0, "Animals.jpg"},
                                           OnePageCase{2, 0, "Animals.jpg"}));

// Without the activity and copy suffixes the teacher key was written over
// the student copy.
TEST_F(ActivityExportTest, BothCopiesWithoutSuffixesGiveAPictureEach) {
  ShowWordPuzzle(kActCrossword, FewAnimals());
  WhichForm = 3;
  ActFileName = 0;
  SaveAs("Animals.jpg");
  // With both copies, -S and -T are added even without the activity suffix.
  EXPECT_EQ(Files(), (QStringList{"Animals-S.jpg", "Animals-T.jpg"}));
  EXPECT_NE(QImage(Path("Animals-S.jpg")), QImage(Path("Animals-T.jpg")));
}

// A layout extended by an addition is saved as its one form, so its name
// carries no form number.
TEST_F(ActivityExportTest, ExtendedLayoutIsSavedAsItsOneForm) {
  ShowWordPuzzle(kActCrossword, FewAnimals());
  SavedWLName1 = "More Animals";
  CWPForms = 2;
  SaveAs("Ext.jpg");
  // Cleared before the checks so that a failure cannot leave the name set for other tests.
  SavedWLName1.clear();
  EXPECT_EQ(Files(), QStringList{"Ext-CP-S.jpg"});
}

TEST_F(ActivityExportTest, TwoPageCrosswordGivesOneBitmapPerPage) {
  // A 16-point clue font pushes the long clues onto a second page.
  CWCFontSize = 16;
  ShowWordPuzzle(kActCrossword, LongClueAnimals());
  ASSERT_EQ(ActPageCount, 2);
  ActFileName = 0;
  SaveAs("Animals.bmp");
  // Pages are lettered A and B after the name; ActFileName 0 drops -CP.
  EXPECT_EQ(Files(), (QStringList{"AnimalsA.bmp", "AnimalsB.bmp"}));
  EXPECT_NE(QImage(Path("AnimalsA.bmp")), QImage(Path("AnimalsB.bmp")));
}

TEST_F(ActivityExportTest, BothCopiesOfTwoFormsOfTwoPagesGiveEightPictures) {
  CWCFontSize = 16;
  ShowWordPuzzle(kActCrossword, LongClueAnimals());
  WhichForm = 3;
  CWPForms = 2;
  SaveAs("Animals.jpg");
  // Names are built in the order copy, form number, page letter: 2 copies × 2 forms × 2 pages give
  // 8 files.
  EXPECT_EQ(Files(), (QStringList{"Animals-CP-S1A.jpg", "Animals-CP-S1B.jpg", "Animals-CP-S2A.jpg",
                                  "Animals-CP-S2B.jpg", "Animals-CP-T1A.jpg", "Animals-CP-T1B.jpg",
                                  "Animals-CP-T2A.jpg", "Animals-CP-T2B.jpg"}));
  // Exporting every form and copy leaves the copy choice and the layout's start column as they
  // were before the save.
  EXPECT_EQ(WhichForm, 3);
  EXPECT_EQ(CWPStartCol, PuzCandCol[2]);
}

// The files a Save writes carry suffixes the typed name lacks; the question
// before one is replaced names the file itself.
struct ReplaceCase {
  const char* typed;
  const char* written;  // the first file the save writes
  int whichForm;
};

class ReplaceQuestionTest : public ActivityExportTest,
                            public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceQuestionTest, SavingOverAnEarlierExportAsksByTheWrittenName) {
  const ReplaceCase& kind = GetParam();
  ShowWordPuzzle(kActCrossword, FewAnimals());
  WhichForm = kind.whichForm;
  SaveAs(kind.typed);
  const QStringList first = Files();
  // The file named in the question is the written one, which must exist after the first save.
  ASSERT_TRUE(first.contains(kind.written));
  QFile written(Path(kind.written));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray firstExport = written.readAll();
  ASSERT_FALSE(firstExport.isEmpty());
  written.close();
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  // The file is overwritten with a marker so the test can tell whether the next save replaced it.
  written.write("earlier");
  written.close();

  // No keeps the earlier file and brings the dialog back; Cancel ends.
  dialogs_->ChooseSave(Path(kind.typed));
  // No, then an empty name: the dialog opens again and is cancelled.
  dialogs_->AnswerNo();
  dialogs_->ChooseSave({});
  form_.Puz->ProgSaveActBtn->click();
  EXPECT_EQ(dialogs_->Texts(Kind::Question),
            QStringList{QString(kind.written) + " already exists.\nDo you want to replace it?"});
  EXPECT_EQ(Files(), first);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), "earlier");
  written.close();

  dialogs_->ChooseSave(Path(kind.typed));
  dialogs_->AnswerYes();
  form_.Puz->ProgSaveActBtn->click();
  EXPECT_EQ(Files(), first);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray replaced = written.readAll();
  EXPECT_NE(replaced, "earlier");
  // A picture or a text comes out byte for byte again; a PDF carries its time.
  if (!QString(kind.written).endsWith(".pdf")) {
    EXPECT_EQ(replaced, firstExport);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReplaceQuestionTest,
                         ::testing::Values(ReplaceCase{"c1", "c1-CP.pdf", 1},
                                           ReplaceCase{"c1.jpg", "c1-CP-S.jpg", 1},
                                           ReplaceCase{"c1.bmp", "c1-CP-S.bmp", 3},
                                           ReplaceCase{"c1.txt", "c1-CP-T.txt", 2}));

// A picture export declined at its question leaves no new picture behind.
TEST_F(ActivityExportTest, DeclinedPictureSaveRemovesThePicturesItMade) {
  ShowWordPuzzle(kActCrossword, FewAnimals());
  WhichForm = 3;
  // Only the teacher picture exists beforehand, so the question comes when writing the second
  // copy.
  QFile teacher(Path("c1-CP-T.jpg"));
  ASSERT_TRUE(teacher.open(QIODevice::WriteOnly));
  teacher.write("earlier");
  teacher.close();
  dialogs_->ChooseSave(Path("c1.jpg"));
  dialogs_->AnswerNo();
  dialogs_->ChooseSave({});
  form_.Puz->ProgSaveActBtn->click();
  // The student picture written before the question is gone; only the earlier teacher file is
  // left.
  EXPECT_EQ(Files(), QStringList{"c1-CP-T.jpg"});
  ASSERT_TRUE(teacher.open(QIODevice::ReadOnly));
  EXPECT_EQ(teacher.readAll(), "earlier");
}

TEST_F(ActivityExportTest, ExtensionIsMatchedInAnyCaseAndWrittenInLowerCase) {
  ShowSudoku();
  // ".PDF" is taken as PDF and written with ".pdf". Below, a name with no extension gives a PDF.
  SaveAs("Puzzle.PDF");
  EXPECT_EQ(Files(), QStringList{"Puzzle-SD.pdf"});
  ActFileName = 0;
  SaveAs("Plain");
  EXPECT_TRUE(QFile::exists(Path("Plain.pdf")));
}

TEST_F(ActivityExportTest, UnknownExtensionIsRefused) {
  ShowSudoku();
  // ".jpeg" is not among the accepted extensions, so there is a notice and nothing is written.
  dialogs_->ChooseSave(Path("Puzzle.jpeg"));
  dialogs_->ExpectNotice();
  form_.Puz->ProgSaveActBtn->click();
  EXPECT_EQ(dialogs_->Texts(Kind::Notice), QStringList{"Unrecognized file type extension."});
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(ActivityExportTest, SudokuPdfOfThreeFormsInBothCopiesHasSixNewPages) {
  ShowSudoku();
  const QString onScreen = QString::fromStdString(ActWordList.at(0));
  WhichForm = 3;
  SudForms = 3;
  SaveAs("Sudoku.pdf");
  const QString file = Path("Sudoku-SD.pdf");
  // 3 forms × 2 copies give 6 pages.
  EXPECT_EQ(PdfPageCount(file), 6);
  EXPECT_EQ(PdfPageSize(file), "612 x 792 pts (letter)");
  // The on-screen sudoku line changed, so the extra forms were made as new puzzles.
  EXPECT_NE(QString::fromStdString(ActWordList.at(0)), onScreen);
  // The export flag is cleared once the PDF is written.
  EXPECT_EQ(PdfExporting, 0);
  EXPECT_EQ(WhichForm, 3);
}

TEST_F(ActivityExportTest, PdfPageIsTheLayoutsPaperAndHoldsTheWholeLayout) {
  UsePdfPrinter(QPageSize::A4);
  ShowLongClueList(80);
  SaveAs("Long.pdf");
  const QString file = Path("Long-CP.pdf");
  // A4 is 595 points wide, so the page follows the printer's paper and not the Letter default seen
  // above.
  EXPECT_TRUE(PdfPageSize(file).startsWith("595")) << PdfPageSize(file).toStdString();
  QStringList clues;
  // All 80 clues, numbered 5 to 84, must appear in order, so the whole layout fits the page.
  for (int i = 5; i <= 84; ++i) clues << QString("Clue %1 which").arg(i);
  EXPECT_TRUE(InOrder(PdfPageTexts(file).join('\n'), clues));
}

TEST_F(ActivityExportTest, TextFileHoldsTheRenderingLinesInCrLf) {
  ShowWordPuzzle(kActKrissKrossClues, kAnimalWords);
  WhichForm = 2;
  SaveAs("Animals.txt");
  ASSERT_EQ(Files(), QStringList{"Animals-KC-T.txt"});
  QFile file(Path("Animals-KC-T.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string bytes = file.readAll().toStdString();
  // Renders the text again for the same copy, so the file must equal those lines joined with
  // CR-LF.
  ActTextExport();
  EXPECT_EQ(bytes, JoinLinesCrLf(TextOutList));
  EXPECT_GT(TextOutList.size(), 10u);
}

// The text rendering of one copy of the puzzle on screen, as the file
// holds it.
std::string RenderedCopy(int copy) {
  // Sets WhichForm as a side effect; the test sets it back to 3 before saving.
  WhichForm = copy;
  ActTextExport();
  return JoinLinesCrLf(TextOutList);
}

struct BothCopiesTextCase {
  int activity;
  const char* file;
};

void PrintTo(const BothCopiesTextCase& c, std::ostream* os) { *os << c.file; }

class BothCopiesTextTest : public ActivityExportTest,
                           public ::testing::WithParamInterface<BothCopiesTextCase> {};

// A text saved with both copies holds the student copy and then the key, an
// empty line at most between them, for every kind alike; it is named like
// the PDF of both copies, without a copy suffix. (It was named as the key
// and held the student's grid, but the sudoku's solution.)
TEST_P(BothCopiesTextTest, HoldsTheStudentCopyThenTheKey) {
  const BothCopiesTextCase& kind = GetParam();
  ShowKind(kind.activity);
  const std::string student = RenderedCopy(1);
  const std::string key = RenderedCopy(2);
  ASSERT_NE(student, key);
  WhichForm = 3;
  SaveAs("Animals.txt");
  ASSERT_EQ(Files(), QStringList{kind.file});
  QFile file(Path(kind.file));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string bytes = file.readAll().toStdString();
  // Guards the substr calls below against a file shorter than both copies.
  ASSERT_GE(bytes.size(), student.size() + key.size());
  EXPECT_EQ(bytes.substr(0, student.size()), student);
  EXPECT_EQ(bytes.substr(bytes.size() - key.size()), key);
  const std::string between =
      bytes.substr(student.size(), bytes.size() - student.size() - key.size());
  // Anything other than nothing or one CR-LF between the copies fails, and the bytes found are
  // shown.
  EXPECT_TRUE(between.empty() || between == "\r\n") << between;
  EXPECT_EQ(WhichForm, 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BothCopiesTextTest,
                         ::testing::Values(BothCopiesTextCase{kActCrossword, "Animals-CP.txt"},
                                           BothCopiesTextCase{kActKrissKrossClues, "Animals-KC.txt"},
                                           BothCopiesTextCase{kActSudoku, "Animals-SD.txt"}));

struct CopyTextCase {
  int activity;
  int whichForm;
};

void PrintTo(const CopyTextCase& c, std::ostream* os) {
  *os << "activity " << c.activity << ", copies " << c.whichForm;
}

class CopyTextTest : public ActivityExportTest,
                     public ::testing::WithParamInterface<CopyTextCase> {};

// Copy Text gives what a text file saved with the same choice of copies
// holds, the last line end aside. (With both copies it gave the student
// copy alone, and for a sudoku the student's heading over the solution.)
TEST_P(CopyTextTest, ClipboardHoldsTheSavedText) {
  const CopyTextCase& c = GetParam();
  ShowKind(c.activity);
  WhichForm = c.whichForm;
  // Without the activity suffix, a single copy saves as exactly Copy.txt.
  ActFileName = 0;
  SaveAs("Copy.txt");
  QFile file(Path("Copy.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string saved = file.readAll().toStdString();
  QGuiApplication::clipboard()->setText("before");
  form_.Puz->ProgCopyTxtBtn->click();
  // The clipboard text lacks only the file's final CR-LF.
  EXPECT_EQ((QGuiApplication::clipboard()->text() + "\r\n").toStdString(), saved);
  EXPECT_EQ(WhichForm, c.whichForm);
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndCopies, CopyTextTest,
    ::testing::Values(CopyTextCase{kActCrossword, 1}, CopyTextCase{kActCrossword, 2},
                      CopyTextCase{kActCrossword, 3}, CopyTextCase{kActKrissKrossClues, 1},
                      CopyTextCase{kActKrissKrossClues, 2}, CopyTextCase{kActKrissKrossClues, 3},
                      CopyTextCase{kActSudoku, 1}, CopyTextCase{kActSudoku, 2},
                      CopyTextCase{kActSudoku, 3}));

TEST_F(ActivityExportTest, JpegQualityFollowsTheSetting) {
  ShowWordPuzzle(kActCrossword, FewAnimals());
  ActFileName = 0;
  JPegQuality = 30;
  SaveAs("Low.jpg");
  JPegQuality = 100;
  SaveAs("High.jpg");
  // At quality 30 the file is less than half the size of the file at quality 100.
  EXPECT_LT(QFile(Path("Low.jpg")).size() * 2, QFile(Path("High.jpg")).size());
}

// A folder that cannot be written, whoever runs the test: it lies under a
// plain file.
TEST_F(ActivityExportTest, UnwritableFolderGivesAnErrorAndNoFile) {
  ShowSudoku();
  // "blocker" is a plain file, so any path under it cannot be created.
  QFile blocker(Path("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  for (const char* kind : {".pdf", ".jpg", ".bmp", ".txt"}) {
    dialogs_->ChooseSave(Path("blocker/Puzzle") + kind);
    dialogs_->ExpectError();
    form_.Puz->ProgSaveActBtn->click();
    EXPECT_TRUE(dialogs_->Texts(Kind::Error).last().startsWith("Unable to write to")) << kind;
    // No kind of export leaves a file behind beside the blocker.
    EXPECT_EQ(Files(), QStringList{"blocker"}) << kind;
  }
}

TEST_F(ActivityExportTest, CopiesAsTextAndPictureOnlyWithAPuzzleShown) {
  QGuiApplication::clipboard()->setText("before");
  CurActivity = kActCrossword;
  // A crossword activity with no placed words counts as no puzzle shown, so both copy commands
  // give a notice and leave the clipboard alone.
  PuzPlacedCount = 0;
  dialogs_->ExpectNotice();
  dialogs_->ExpectNotice();
  form_.Puz->ProgCopyTxtBtn->click();
  form_.Puz->ProgCopyBmpBtn->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

  ShowSudoku();
  form_.Puz->ProgCopyBmpBtn->click();
  // The clipboard image is converted to the bitmap's format so that the two compare pixel by
  // pixel.
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(form_.ActBitmap.format()),
            form_.ActBitmap);

  ActFileName = 0;
  SaveAs("Sudoku.txt");
  form_.Puz->ProgCopyTxtBtn->click();
  QFile file(Path("Sudoku.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QGuiApplication::clipboard()->text() + "\r\n", QString::fromLatin1(file.readAll()));
  // Copy Text puts the text on the clipboard, not in the memo.
  EXPECT_TRUE(test::WindowPart<QPlainTextEdit>(form_, "ClipboardMemo")->toPlainText().isEmpty());
}

}  // namespace
}  // namespace lexivane::test
