#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdlib>

#include "tests/mainwindow/puzzle/puzzle_page_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

// With LEXIVANE_WINDOW_PNGS set to a folder, writes a picture of the window
// for each puzzle kind built from a real word list, to be looked at.
class PuzzleGalleryTest : public test::PuzzlePageTest {};

TEST_F(PuzzleGalleryTest, EachKindBuiltFromARealList) {
  const char* folder = std::getenv("LEXIVANE_WINDOW_PNGS");
  if (folder == nullptr) GTEST_SKIP() << "LEXIVANE_WINDOW_PNGS not set";
  ASSERT_TRUE(QDir().mkpath(folder));
  form_.show();
  LoadList("farm");
  const struct {
    QAction* kind;
    const char* file;
  } kinds[] = {{test::MenuEntry(form_, "CrosswordPuzzle1"), "crossword.png"},
               {test::MenuEntry(form_, "KrissKrossClues1"), "krisskross_clues.png"},
               {test::MenuEntry(form_, "KrissKrossFirstLetter1"), "krisskross_first_letter.png"},
               {test::MenuEntry(form_, "KrissKrossWords1"), "krisskross_words.png"},
               {test::MenuEntry(form_, "SudokuPuzzle1"), "sudoku.png"}};
  for (const auto& kind : kinds) {
    kind.kind->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(form_.grab().save(QDir(folder).filePath(kind.file)));
  }
}

}  // namespace
}  // namespace lexivane
