// An addition of words that is refused, whichever way, leaves the puzzle
// page as it was: every output of the page afterwards is the output the
// page gave before the button was pressed.
#include <QAction>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "mainwindow/widgets/paint_box.h"
#include "tests/mainwindow/output/output_fixture.h"
#include "tests/mainwindow/puzzle/puzzle_page_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

using Kind = ScriptedDialogs::Kind;

// Hex MD5 of raw bytes, used only to compare outputs for equality.
QString Md5(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString ImageMd5(const QImage& image) {
  // One pixel format first, so equal pictures hash alike whatever format they arrived in.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  return Md5(QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()));
}

QString Enabled(const QWidget* widget) { return widget->isEnabled() ? "on" : "off"; }

// One line per part, so a failure shows which part differs.
std::string Lines(const QStringList& parts) { return parts.join('\n').toStdString(); }

// Joined with '|', so both the order and the contents of the list count.
QString Joined(const StringList& list) {
  QStringList texts;
  for (const auto& item : list) texts << QString::fromStdString(item);
  return texts.join('|');
}

// Extends the output fixture with building the farm crossword, describing the page in text lines,
// and taking each output into a folder of its own.
class RefusedAddTest : public OutputTest {
 public:
  using OutputTest::form_;
  using OutputTest::Path;

  PuzzleOptionsUi& Opt() { return form_.Puzzle->Options(); }

  void BuildFarmCrossword() {
    LoadFixtureList(form_, "farm");
    test::MenuEntry(form_, "CrosswordPuzzle1")->trigger();
    // The farm list must give at least three candidate layouts.
    ASSERT_GE(PuzCandCount, 3);
  }

  // The page as the teacher sees it, its controls and what an output
  // builds from.
  QStringList PageParts() {
    // The paint box as drawn on screen, hashed apart from ActBitmap so a change to either shows.
    const QImage shown = form_.Puz->PActPaintBox->grab().toImage();
    // Title, captions, both picture hashes, counts, status panes, button states, the addition and
    // error flags, placed words, build lists and the list's name and topic: a change made by a
    // refused addition shows in one of these lines.
    return {
        form_.windowTitle(),
        form_.Puz->ProgTypeLbl->text(),
        form_.Puz->ProgPgNumLbl->text() + " " + ImageMd5(shown),
        "preview " + ImageMd5(form_.ActBitmap),
        Opt().PuzFormCntLbl->text() + ", " + Opt().PuzWdCntLbl->text(),
        test::Pane(form_, "StatusJ")->text() + ", " + test::Pane(form_, "StatusWC")->text(),
        "previous " + Enabled(Opt().CwpPrevBtn) + ", next " + Enabled(Opt().CwpNextBtn) +
            ", forms " + Enabled(Opt().PuzNumSpinner) + " " +
            QString::number(Opt().PuzNumSpinner->value()) + ", multiple forms " +
            Enabled(form_.Puz->ProgPrnMultiBtn) + ", add " + Enabled(Opt().AddWLtoCWPBtn),
        QString("extended %1, error %2").arg(PuzzleArea::LayoutExtendedByAddition()).arg(ActError),
        "placed " + Joined(PuzPlacedWords),
        "to build from " + Joined(ActWordList) + " / " + Joined(ActClueList),
        QString::fromStdString(WLName1 + WordListExt + " " + WLTopic),
    };
  }

  // A folder of its own for each output, so each is read alone.
  QString NewFolder() {
    // outputs_ counts up, so the calls get out1, out2 and so on and never share a folder.
    const QString folder = Path(QString("out%1").arg(++outputs_));
    QDir().mkpath(folder);
    return folder;
  }

  // Scripts the save dialog to the given name, presses save and lists each file written: a PDF as
  // its page texts, any other file as its name and MD5.
  QStringList Save(const QString& name) {
    const QString folder = NewFolder();
    dialogs_->ChooseSave(folder + "/" + name);
    form_.Puz->ProgSaveActBtn->click();
    QStringList written;
    // Sorted by name, so the list comes out in the same order every run.
    for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Name)) {
      const QString path = folder + "/" + file;
      if (file.endsWith(".pdf")) {
        written << file << PdfPageTexts(path);
      } else {
        QFile bytes(path);
        bytes.open(QIODevice::ReadOnly);
        written << file + " " + Md5(bytes.readAll());
      }
    }
    return written;
  }

  // Printing goes to a PDF named through the scripted save dialog; its page texts are the result.
  QStringList Print() {
    const QString file = NewFolder() + "/printed.pdf";
    dialogs_->ChooseSave(file);
    form_.Puz->ProgPrnSingleBtn->click();
    return PdfPageTexts(file);
  }

  std::string PageState() { return Lines(PageParts()); }

 private:
  int outputs_ = 0;
};

// One named way to take an output; Take joins its parts into lines.
struct Output {
  const char* name;
  std::function<QStringList(RefusedAddTest&)> take;
  std::string Take(RefusedAddTest& test) const { return Lines(take(test)); }
};

// One named way to make an addition fail; press scripts the dialogs and presses the add button.
struct Refusal {
  const char* name;
  std::function<void(RefusedAddTest&, ScriptedDialogs&)> press;
};

// Lets gtest print each parameter by its name.
void PrintTo(const Output& output, std::ostream* out) { *out << output.name; }
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

// Each output is taken as a teacher would take it, and what it chose is
// chosen back afterwards.
const Output kOutputs[] = {
    {"SavePdf", [](RefusedAddTest& t) { return t.Save("Farm.pdf"); }},
    {"SaveBmp", [](RefusedAddTest& t) { return t.Save("Farm.bmp"); }},
    {"Print", [](RefusedAddTest& t) { return t.Print(); }},
    {"TwoForms",
     [](RefusedAddTest& t) {
       QSpinBox& forms = *t.Opt().PuzNumSpinner;
       // Only a forms box that takes a value is set.
       if (forms.isEnabled()) forms.setValue(2);
       // The multiple-forms button state is recorded together with the saved files.
       const QStringList saved =
           QStringList{Enabled(t.form_.Puz->ProgPrnMultiBtn)} + t.Save("Farm.pdf");
       // The last form saved stays on the page, as candidate 2.
       if (forms.isEnabled()) {
         // Back to one form, then a step back from candidate 2 to candidate 1.
         forms.setValue(1);
         t.Opt().CwpPrevBtn->click();
       }
       return saved;
     }},
    {"CopyPicture",
     [](RefusedAddTest& t) {
       // Cleared first so that a copy that puts nothing on the clipboard cannot match stale
       // content.
       QGuiApplication::clipboard()->clear();
       t.form_.Puz->ProgCopyBmpBtn->click();
       return QStringList{ImageMd5(QGuiApplication::clipboard()->image())};
     }},
    {"CopyText",
     [](RefusedAddTest& t) {
       QGuiApplication::clipboard()->clear();
       t.form_.Puz->ProgCopyTxtBtn->click();
       return QStringList{QGuiApplication::clipboard()->text()};
     }},
    {"Teacher",
     [](RefusedAddTest& t) {
       // The teacher copy is shown and saved, then the student copy is chosen back.
       t.Opt().PuzTeacherRB->click();
       const QStringList shown = t.PageParts() + t.Save("Farm.pdf");
       t.Opt().PuzStudentRB->click();
       return shown;
     }},
    {"AnotherKind",
     [](RefusedAddTest& t) {
       // Switches kind and back; the page must return to the same crossword.
       test::MenuEntry(t.form_, "KrissKrossClues1")->trigger();
       const QStringList shown = t.PageParts() + t.Save("Farm.pdf");
       test::MenuEntry(t.form_, "CrosswordPuzzle1")->trigger();
       return shown;
     }},
    {"NextArrow",
     [](RefusedAddTest& t) {
       t.Opt().CwpNextBtn->click();
       const QStringList shown = t.PageParts();
       t.Opt().CwpPrevBtn->click();
       return shown;
     }},
};

const Refusal kRefusals[] = {
    {"MissingClue",
     [](RefusedAddTest& t, ScriptedDialogs& dialogs) {
       // A list with a missing clue is refused with a notice naming the file.
       dialogs.ChooseOpen(QString::fromStdString(FixtureListFolder() + "noclue.wlc"));
       dialogs.ExpectNotice();
       t.Opt().AddWLtoCWPBtn->click();
       EXPECT_EQ(dialogs.Texts(Kind::Notice), QStringList{"noclue.wlc is missing clues."});
     }},
    {"Cancel",
     [](RefusedAddTest& t, ScriptedDialogs& dialogs) {
       // The open dialog gives no path, as when it is cancelled, and nothing may change.
       dialogs.ChooseOpen(QString());
       t.Opt().AddWLtoCWPBtn->click();
     }},
    {"NotAWordList",
     [](RefusedAddTest& t, ScriptedDialogs& dialogs) {
       // A CSV file is not a word list; an error is expected.
       dialogs.ChooseOpen(QString::fromStdString(FixtureListFolder() + "more.csv"));
       dialogs.ExpectError();
       t.Opt().AddWLtoCWPBtn->click();
     }},
    {"Unreadable",
     [](RefusedAddTest& t, ScriptedDialogs& dialogs) {
       // A folder of that name exists but cannot be read as a file.
       const QString path = t.Path("folder.wlc");
       ASSERT_TRUE(QDir().mkpath(path));
       dialogs.ChooseOpen(path);
       dialogs.ExpectError();
       t.Opt().AddWLtoCWPBtn->click();
       EXPECT_EQ(dialogs.Texts(Kind::Error).size(), 1);
     }},
    {"DuringAJob",
     [](RefusedAddTest& t, ScriptedDialogs& dialogs) {
       // The add is pressed through ClickAtPoint; the print that follows must then fail with the
       // running-job error.
       ClickAtPoint(t.Opt().AddWLtoCWPBtn, 1);
       dialogs.ChooseSave(t.Path("job.pdf"));
       dialogs.ExpectError();
       t.form_.Puz->ProgPrnSingleBtn->click();
       EXPECT_EQ(dialogs.Texts(Kind::Error), QStringList{"A print job is already running."});
     }},
};

class RefusedAddOutputTest
    : public RefusedAddTest,
      public ::testing::WithParamInterface<std::tuple<Output, Refusal>> {};

TEST_P(RefusedAddOutputTest, GivesTheOutputOfThePageBeforeTheAdd) {
  // Each pairing of output and refusal is one test case.
  const auto& [output, refusal] = GetParam();
  BuildFarmCrossword();
  // The page right after building, before any output is taken.
  const std::string built = PageState();
  const std::string before = output.Take(*this);
  // Each output puts back what it chose, so the page matches the built state before the refusal.
  ASSERT_EQ(PageState(), built) << "the output put back what it chose";

  // After the refusal, both the page description and a second taking of the same output must equal
  // those from before.
  refusal.press(*this, *dialogs_);
  EXPECT_EQ(PageState(), built);
  EXPECT_EQ(output.Take(*this), before);
}

INSTANTIATE_TEST_SUITE_P(Outputs, RefusedAddOutputTest,
                         ::testing::Combine(::testing::ValuesIn(kOutputs),
                                            ::testing::ValuesIn(kRefusals)),
                         [](const auto& info) {
                           // Names each case as output, "After", refusal, for example
                           // SavePdfAfterCancel.
                           return std::string(std::get<0>(info.param).name) + "After" +
                                  std::get<1>(info.param).name;
                         });

// After words were added, a refused list keeps the extended layout and the
// words it was extended with.
TEST_F(RefusedAddTest, ARefusalAfterAnAdditionKeepsTheExtendedLayout) {
  BuildFarmCrossword();
  dialogs_->ChooseOpen(QString::fromStdString(FixtureListFolder() + "more.wlc"));
  // A list with clues is added first, so the layout becomes extended.
  Opt().AddWLtoCWPBtn->click();
  ASSERT_TRUE(PuzzleArea::LayoutExtendedByAddition());
  const std::string extended = PageState();
  const std::string saved = Lines(Save("Farm.pdf"));

  dialogs_->ChooseOpen(QString::fromStdString(FixtureListFolder() + "noclue.wlc"));
  dialogs_->ExpectNotice();
  // A refused list after that must leave the extended page and its saved PDF unchanged.
  Opt().AddWLtoCWPBtn->click();
  EXPECT_EQ(PageState(), extended);
  EXPECT_EQ(Lines(Save("Farm.pdf")), saved);
}

}  // namespace
}  // namespace lexivane::test
