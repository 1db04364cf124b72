/*
 * Grabs the word list page, with a list of four entries loaded, and four of its dialogs as images,
 * and fails if any image is null. When LEXIVANE_PAGE_PNGS names a folder, each picture is also
 * saved there as a PNG named for what it shows.
 */
#include <QDir>
#include <QStackedWidget>

#include <cstdlib>

#include "mainwindow/widgets/char_palette.h"
#include "mainwindow/wordlist/find_replace_dialog.h"
#include "mainwindow/wordlist/manipulate_dialog.h"
#include "mainwindow/common/spell_dialog.h"
#include "tests/mainwindow/wordlist/word_list_fixture.h"
#include "tests/support/window_parts.h"

namespace lexivane::test {
namespace {

class WordListPageShotTest : public WordListPageTest {};

// Draws the page with a list loaded; with LEXIVANE_PAGE_PNGS set, the
// picture is written there to be looked at.
TEST_F(WordListPageShotTest, PageWithAListLoadedDraws) {
  Load({{"cat", "a small pet that purrs"},
        {"cow", "gives milk"},
        {"ox", "pulls the cart"},
        {"caf\xe9", "a small restaurant <sub>2</sub>"}},
       "Animals", "Farm and wild");
  // The grid page is made current before showing, so the grab draws it and not another page of the
  // main page control.
  test::Pages(form, "MainPageControl")->setCurrentWidget(test::Page(form, "WLGridPage"));
  Show();
  // Widths are set once the form is shown and before the grab, so the picture has the columns as
  // sized.
  wl.SetColumnWidths();
  wl.WLTable->setCurrentCell(1, 1);
  const QImage shot = form.grab().toImage();
  ASSERT_FALSE(shot.isNull());
  // Unset, getenv gives null and nothing is written; mkpath makes the folder when it is missing.
  if (const char* folder = std::getenv("LEXIVANE_PAGE_PNGS")) {
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(QString(folder) + "/word_list_page.png"));
  }
}

// The dialogs of the page, drawn as they come up.
TEST_F(WordListPageShotTest, DialogsDraw) {
  TLangForm palette;
  TManipulateDlg manipulate;
  GridSearchDialog replace(GridSearchDialog::Mode::Replace, wl.WLTable, wl.WLTableUndoRedo, 1);
  SpellDialog spell("recieve", "we recieve mail", {"receive", "relieve", "reprieve"});
  const std::pair<QWidget*, const char*> dialogs[] = {
      {&palette, "palette"}, {&manipulate, "manipulate"}, {&replace, "replace"},
      {&spell, "spell"}};
  // Each dialog is grabbed without being shown, and a null image fails with the dialog's name.
  for (const auto& [dialog, name] : dialogs) {
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull()) << name;
    if (const char* folder = std::getenv("LEXIVANE_PAGE_PNGS")) {
      QDir().mkpath(folder);
      EXPECT_TRUE(shot.save(QString(folder) + "/" + name + ".png"));
    }
  }
}

}  // namespace
}  // namespace lexivane::test
