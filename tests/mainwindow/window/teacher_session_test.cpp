// One session as a teacher has it: the first start, a list opened, a clue
// mended and saved, every kind of puzzle built, a crossword printed in both
// copies and saved in each file kind, then the program closed.

#include <QAction>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "pages/page_model.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode so CRLF line ends survive for the byte searches; a missing
// file gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs an external tool, waits at most 60000 ms (one minute) and returns only its standard output
// as UTF-8; standard error is dropped, and a tool that cannot start yields an empty string.
QString Run(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the page count from the "Pages:" line of pdfinfo, where mid(6) skips those six characters,
// then extracts each page alone with pdftotext -f p -l p writing to "-", standard output; "Pages:
// 2" gives two texts, and an unreadable file gives an empty list.
QStringList PdfPages(const fs::path& pdf) {
  const QString file = QString::fromStdString(pdf.string());
  QStringList pages;
  for (const QString& line : Run("pdfinfo", {file}).split('\n'))
    if (line.startsWith("Pages:"))
      for (int p = 1; p <= line.mid(6).trimmed().toInt(); ++p)
        pages << Run("pdftotext", {"-f", QString::number(p), "-l", QString::number(p), file, "-"});
  return pages;
}

// The letters drawn in grid cells, which pdftotext gives one to a line.
int GridLetters(const QString& page) {
  // Only lines of exactly one uppercase character count, so clues and whole words are ignored; a
  // grid whose cells come out as H, O, R, S, E on separate lines gives 5.
  int letters = 0;
  for (const QString& line : page.split('\n'))
    if (line.size() == 1 && line[0].isUpper()) ++letters;
  return letters;
}

// Files only, sorted by name, so results compare equal to fixed lists whatever the directory
// order.
QStringList FilesIn(const fs::path& folder, const QString& pattern) {
  return QDir(QString::fromStdString(folder.string())).entryList({pattern}, QDir::Files,
                                                                 QDir::Name);
}

// Without settings, the first start shows the tips once and stays on the word list page; every
// later step relies on the list opened next.
TEST(TeacherSessionTest, FromTheFirstStartToPrintedAndSavedPages) {
  const fs::path lists = test::TempHome() / "lists";
  const fs::path out = test::TempHome() / "out";
  fs::create_directories(lists);
  fs::create_directories(out);
  fs::copy_file(fs::path(LEXIVANE_FIXTURES) / "wordlists/farm.wlc", lists / "farm.wlc");
  auto path = [](const fs::path& p) { return QString::fromStdString(p.string()); };

  test::ScriptedDialogsScope dialogs;
  TMainForm form;
  form.show();
  // FormActivate runs only after the window is actually on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.FormActivate();
  EXPECT_EQ(dialogs->tipsShown, 1);
  EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(), test::Page(form, "WLGridPage"));

  // Each scripted answer is queued before the command that asks for it.
  dialogs->ChooseOpen(path(lists / "farm.wlc"));
  test::MenuEntry(form, "Open1")->trigger();
  ASSERT_EQ(WLWordCount, 8);

  // Row 1 column 2 is the clue the saved file must hold quoted after horse, ending in CRLF.
  form.WordList->SetCell(1, 2, "It pulls a cart to the barn");
  dialogs->ChooseSave(path(lists / "farm.wlc"));
  dialogs->AnswerYes();  // farm.wlc already exists
  test::MenuEntry(form, "Save1")->trigger();
  EXPECT_NE(ReadFile(lists / "farm.wlc").find("horse,\"It pulls a cart to the barn\"\r\n"),
            std::string::npos) << ReadFile(lists / "farm.wlc");

  // Each menu command paired with the activity constant it must set.
  const std::pair<QAction*, int> kinds[] = {
      {test::MenuEntry(form, "CrosswordPuzzle1"), kActCrossword},
      {test::MenuEntry(form, "KrissKrossClues1"), kActKrissKrossClues},
      {test::MenuEntry(form, "KrissKrossFirstLetter1"), kActKrissKrossFirstLetter},
      {test::MenuEntry(form, "KrissKrossWords1"), kActKrissKrossWords},
      {test::MenuEntry(form, "SudokuPuzzle1"), kActSudoku}};
  // Every build must switch to the print-activity page, mark the page ready and draw a bitmap; all
  // 8 farm words must be placed in every kind but the sudoku, whose placements are not checked.
  for (const auto& [command, activity] : kinds) {
    command->trigger();
    EXPECT_EQ(CurActivity, activity);
    EXPECT_EQ(test::Pages(form, "MainPageControl")->currentWidget(),
              test::Page(form, "PrintActPg"));
    EXPECT_EQ(ActPageReady, 1);
    EXPECT_FALSE(form.ActBitmap.isNull());
    if (activity != kActSudoku) {
      EXPECT_EQ(PuzPlacedCount, 8) << activity;
    }
  }

  // The crossword is rebuilt last so printing uses it; choosing both copies sets WhichForm to 3.
  test::MenuEntry(form, "CrosswordPuzzle1")->trigger();
  form.Puzzle->Options().PuzBothRB->setChecked(true);
  ASSERT_EQ(WhichForm, 3);
  dialogs->AnswerPrinterSetup(true);  // reviewed once, as the preferences ask
  dialogs->ChooseSave(path(out / "printed.pdf"));
  // Printing goes to the PDF file chosen in the save dialog; page 1 is the student copy and page 2
  // the teacher key, which also carries the edited clue.
  form.Puz->ProgPrnSingleBtn->click();
  const QStringList printed = PdfPages(out / "printed.pdf");
  ASSERT_EQ(printed.size(), 2);
  EXPECT_EQ(GridLetters(printed[0]), 0);  // the student copy leaves the grid empty
  EXPECT_GT(GridLetters(printed[1]), 8);  // the teacher key fills it in
  EXPECT_TRUE(printed[1].contains("It pulls a cart to the barn"));

  // Each save is chosen as farm.<kind>, but the files land as farm-CP plus -S or -T per copy: the
  // PDF holds both copies in one file of 2 pages, BMP and JPG split into two files, and text gives
  // a single file.
  for (const char* file : {"farm.pdf", "farm.bmp", "farm.jpg", "farm.txt"}) {
    dialogs->ChooseSave(path(out / file));
    form.Puz->ProgSaveActBtn->click();
  }
  EXPECT_EQ(PdfPages(out / "farm-CP.pdf").size(), 2);
  EXPECT_EQ(FilesIn(out, "farm*.bmp"), (QStringList{"farm-CP-S.bmp", "farm-CP-T.bmp"}));
  EXPECT_EQ(FilesIn(out, "farm*.jpg"), (QStringList{"farm-CP-S.jpg", "farm-CP-T.jpg"}));
  for (const QString& picture : FilesIn(out, "farm*.?[bj]?g") + FilesIn(out, "farm*.bmp"))
    EXPECT_FALSE(QImage(path(out) + "/" + picture).isNull()) << picture.toStdString();
  const QStringList texts = FilesIn(out, "farm*.txt");
  ASSERT_EQ(texts.size(), 1);
  const std::string text = ReadFile(out / texts[0].toStdString());
  // The text export keeps CRLF line ends and the edited clue.
  EXPECT_NE(text.find("\r\n"), std::string::npos);
  EXPECT_NE(text.find("It pulls a cart to the barn"), std::string::npos);

  form.close();  // the only question was the one at the save
  EXPECT_EQ(dialogs->Texts(test::ScriptedDialogs::Kind::Question),
            QStringList{"farm.wlc already exists.\nDo you want to replace it?"});
  // Closing writes QUENFAR.INI under the temporary home; each key is searched with a leading CRLF
  // so it must start its own line, and WhichForm=3 remembers the choice of both copies.
  const std::string settings =
      ReadFile(test::TempHome() / ".config/Quenfar/QUENFAR.INI");
  EXPECT_NE(settings.find("\r\nWLName1=farm\r\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find("\r\nWLDrive=" + lists.string() + "/\r\n"), std::string::npos);
  EXPECT_NE(settings.find("\r\nWordListExt=.wlc\r\n"), std::string::npos);
  EXPECT_NE(settings.find("\r\nWhichForm=3\r\n"), std::string::npos);
}

}  // namespace
}  // namespace lexivane
