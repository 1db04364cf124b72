// One page of every puzzle kind, drawn whole through DrawActivityPage. Each
// page must keep its ink inside the margins. With LEXIVANE_PAGE_PNGS set to
// a folder, the pages are also saved there as PNG pictures and as one PDF
// document, for looking at them.

#include <QPdfWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "pages/activity_page.h"
#include "tests/pages/built_layout_fixture.h"
#include "tests/pages/page_surface.h"
#include "tests/pages/puzzle_fixture.h"

namespace lexivane {
namespace {

// Pixels per inch of every preview counted and rendered below. The margin box is measured in the
// same pixels.
constexpr int kPpi = 100;

// setUp only changes globals. It runs after UseDefaults, so each page starts from the defaults
// plus its own changes.
struct GalleryPage {
  std::string name;
  std::function<void()> setUp;
};

// Each helper returns a lambda that captures its arguments by value. Nothing changes until the
// test calls setUp, after the defaults for that page are in place.
std::vector<GalleryPage> Pages() {
  auto crossword = [](int form, int grid, int shading) {
    return [=] {
      test::UseSmallLayout(kActCrossword);
      test::AddAcrossEntries(12);
      WhichForm = form;
      CWPGrid = grid;
      CWPShading = shading;
    };
  };
  auto krissKross = [](int activity) {
    return [=] {
      test::UseSmallLayout(activity);
      CWPLetter = 'e';
    };
  };
  auto sudoku = [](int form, int help) {
    return [=] {
      test::UseSudokuPage();
      WhichForm = form;
      SudHelp = help;
    };
  };
  // 150 across entries in three clue columns make a list long enough that the page loop can draw
  // more than one page.
  auto longList = [] {
    test::UseSmallLayout(kActCrossword);
    test::AddAcrossEntries(150);
    CWPClueCol = 3;
  };
  // Headings the teacher typed, longer than a column and than the paper.
  auto longHeadings = [](int columns) {
    // The font size and both headings are set after the entries are added.
    return [=] {
      test::UseSmallLayout(kActCrossword);
      test::AddAcrossEntries(6);
      CWCFontSize = 16;
      CWPClueCol = columns;
      InstList.at(37) =
          "Across: find the word that fits each clue below and write it in the squares from "
          "left to right";
      InstList.at(38) =
          "Down: find the word that fits each clue below and write it in the squares from the "
          "top to the bottom";
    };
  };
  auto built = [](int activity, int form) {
    return [=] {
      test::BuildAnimalLayout(activity);
      WhichForm = form;
    };
  };
  // Each name also prefixes the trace and the saved file names, with "_" and the page number
  // appended.
  return {{"built_crossword_student", built(kActCrossword, 1)},
          {"built_crossword_teacher", built(kActCrossword, 2)},
          {"built_krisskross_first_letter", built(kActKrissKrossFirstLetter, 1)},
          {"built_krisskross_clues_teacher", built(kActKrissKrossClues, 2)},
          {"crossword_student", crossword(1, 0, 10)},
          {"crossword_long_list", longList},
          {"crossword_long_headings", longHeadings(2)},
          {"crossword_long_headings_one_column", longHeadings(1)},
          {"crossword_teacher", crossword(2, 0, 0)},
          {"crossword_full_grid", crossword(1, 1, 7)},
          {"krisskross_clues", krissKross(kActKrissKrossClues)},
          {"krisskross_first_letter", krissKross(kActKrissKrossFirstLetter)},
          {"krisskross_words", krissKross(kActKrissKrossWords)},
          {"sudoku_student", sudoku(1, 0)},
          {"sudoku_teacher", sudoku(2, 0)},
          {"sudoku_help", sudoku(1, 1)}};
}

class PageGalleryTest : public ::testing::Test {
 protected:
  // Every page starts from the default settings.
  static void UseDefaults() {
    test::UseDefaultSettings();
    test::UseLetterPdfPrinter();
    // The topic holds a sub pair, so the page heading's text passes through the markup handling.
    WLTopic = "Animals and <sub>more</sub>";
  }
};

TEST_F(PageGalleryTest, EveryKindKeepsItsInkInsideTheMargins) {
  // With this variable unset, nothing is written and only the margin check runs.
  const char* folder = std::getenv("LEXIVANE_PAGE_PNGS");
  std::unique_ptr<QPdfWriter> pdf;
  std::unique_ptr<QPainter> pdfPainter;
  if (folder != nullptr) {
    std::filesystem::create_directories(folder);
    pdf = std::make_unique<QPdfWriter>(QString(folder) + "/pages.pdf");
    // A 300-dpi letter page with zero margins, so width() and height() below span the whole paper.
    pdf->setResolution(300);
    pdf->setPageSize(QPageSize(QPageSize::Letter));
    pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
    pdfPainter = std::make_unique<QPainter>(pdf.get());
    ASSERT_TRUE(pdfPainter->isActive()) << "cannot write " << folder << "/pages.pdf";
  }
  bool firstPdfPage = true;
  for (const GalleryPage& page : Pages()) {
    UseDefaults();
    page.setUp();
    // At least one page is rendered even if the counting pass reports none.
    const int pages = std::max(1, test::CountActivityPages(kPpi));
    for (int pageNo = 1; pageNo <= pages; ++pageNo) {
      const std::string name = page.name + "_" + std::to_string(pageNo);
      SCOPED_TRACE(name);
      const QImage image = test::RenderActivityPage(kPpi, kPreviewPage, pageNo);
      const QRect ink = test::InkBox(image);
      ASSERT_FALSE(ink.isEmpty());
      // The school heading's first line sits 0.03 in above the top margin;
      // lines on the margins spread a pixel either side.
      const QRect inside =
          QRect(QPoint(RoundHalfEven(LeftMargin * kPpi), RoundHalfEven((TopMargin - 0.04) * kPpi)),
                QPoint(RoundHalfEven((PageWidthIn - RightMargin) * kPpi),
                       RoundHalfEven((PageHeightIn - BottomMargin) * kPpi)))
              .adjusted(-1, -1, 1, 1);
      EXPECT_TRUE(inside.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                        << ink.height();
      if (folder == nullptr) continue;
      const QString png = QString(folder) + "/" + QString::fromStdString(name) + ".png";
      ASSERT_TRUE(image.save(png)) << "cannot write " << png.toStdString();
      // The writer already has a first page open, so a new page is added before every page except
      // the first.
      if (!firstPdfPage) pdf->newPage();
      firstPdfPage = false;
      // PdfExporting is set only around this draw and the printer-page mode and page number match
      // the call, so the preview renders of later pages run with PdfExporting back at 0.
      PdfExporting = 1;
      ActPrintMode = kPrinterPage;
      ActPageNo = pageNo;
      DrawActivityPage(*pdfPainter, pageNo, pdf->width(), pdf->height(), kPrinterPage, 300, 300);
      PdfExporting = 0;
    }
  }
}

}  // namespace
}  // namespace lexivane
