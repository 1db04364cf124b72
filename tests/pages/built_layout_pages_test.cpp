// Pages of layouts that the engine built from a word list, checked cell by
// cell against the grid they come from.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>

#include "pages/activity_page.h"
#include "pages/puzzle_grid_draw.h"
#include "tests/pages/built_layout_fixture.h"
#include "tests/pages/page_surface.h"
#include "tests/pages/puzzle_fixture.h"

namespace lexivane {
namespace {

using test::InkBox;

class BuiltLayoutPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseDefaultSettings();
    test::UseLetterPdfPrinter();
  }

  // Grid positions are in inches; the first row starts a quarter cell below GridY0.
  static double GridTop() { return GridY0 + CellH / 4; }

  // Maps a grid cell to its pixel rectangle, counting columns from PuzLeft and rows from PuzTop;
  // inset pulls each side in, e.g. col = PuzLeft with inset 0 starts at GridLeft inches.
  static QRect CellPixels(int col, int row, int ppi, int inset) {
    const double left = GridLeft + (col - PuzLeft) * CellW;
    const double top = GridTop() + (row - PuzTop) * CellH;
    return QRect(QPoint(InchesToPixels(left, ppi) + inset, InchesToPixels(top, ppi) + inset),
                 QPoint(InchesToPixels(left + CellW, ppi) - inset, InchesToPixels(top + CellH, ppi) - inset));
  }

  static bool Enclosed(int col, int row) {
    // The bounds check comes first, so a cell on the trimmed edge is never enclosed and neighbours
    // outside the grid are never read.
    return PuzLeft < col && col < PuzRight && PuzTop < row && row < PuzBottom &&
           IsLetterCell(col - 1, row) && IsLetterCell(col + 1, row) && IsLetterCell(col, row - 1) &&
           IsLetterCell(col, row + 1);
  }
};

// Whatever the layout, a blank cell is black only when letters close it in.
TEST_F(BuiltLayoutPagesTest, SolidFillsExactlyTheEnclosedBlankCells) {
  CWPShading = kShadeSolid;
  for (int activity : {kActCrossword, kActKrissKrossClues}) {
    test::BuildAnimalLayout(activity);
    const int ppi = 100;
    const QImage image = test::RenderActivityPage(ppi);
    for (int row = PuzTop; row <= PuzBottom; ++row) {
      for (int col = PuzLeft; col <= PuzRight; ++col) {
        if (IsLetterCell(col, row)) continue;
        // Only the cell's centre pixel is sampled, so the grid lines at its edges do not count.
        const QPoint centre = CellPixels(col, row, ppi, 0).center();
        const bool black = image.pixel(centre) == QColor(Qt::black).rgb();
        EXPECT_EQ(black, Enclosed(col, row)) << activity << ": " << col << "," << row;
      }
    }
  }
}

TEST_F(BuiltLayoutPagesTest, TeacherGridShowsEveryLetterInItsCellAndNumbersTheStarts) {
  test::BuildAnimalLayout(kActCrossword);
  WhichForm = 2;
  const int ppi = 96;
  test::RecordingPage page(ppi);
  DrawActivityPage(page.painter(), 1, 816, 1056, kPreviewPage, ppi, ppi);
  std::map<std::pair<int, int>, std::string> letters;
  std::map<std::pair<int, int>, std::string> numbers;
  // The bottom of the last grid row, in inches; texts below it belong to the rest of the page and
  // are skipped.
  const double listTop = GridTop() + (PuzBottom - PuzTop + 1) * CellH;
  for (const test::Drawn& d : page.texts()) {
    const double x = d.at.x() / ppi;
    const double y = d.at.y() / ppi;  // the baseline, inside the cell
    if (y < GridTop() || y > listTop) continue;
    const int col = PuzLeft + static_cast<int>(std::floor((x - GridLeft) / CellW));
    const int row = PuzTop + static_cast<int>(std::floor((y - GridTop()) / CellH));
    // A text that starts with a digit is taken as a clue number, and any other text as a letter.
    auto& into = std::isdigit(static_cast<unsigned char>(d.text[0])) ? numbers : letters;
    // emplace fails when a cell already holds a text of the same kind, so two letters or two
    // numbers in one cell fail here.
    EXPECT_TRUE(into.emplace(std::make_pair(col, row), d.text).second) << d.text;
  }
  // Start cells are visited row by row, left to right, so their numbers must run 1, 2, 3 in that
  // reading order.
  int number = 0;
  for (int row = PuzTop; row <= PuzBottom; ++row) {
    for (int col = PuzLeft; col <= PuzRight; ++col) {
      const auto cell = std::make_pair(col, row);
      if (IsLetterCell(col, row)) {
        // operator[] gives an empty string for a cell with no recorded letter, which then fails
        // the comparison.
        EXPECT_EQ(letters[cell], std::string(1, static_cast<char>(PuzLetterGrid[col][row])));
      } else {
        EXPECT_EQ(letters.count(cell), 0u) << col << "," << row;
      }
      if (PuzStartGrid[col][row] == kCellBlock) {
        EXPECT_EQ(numbers[cell], std::to_string(++number)) << col << "," << row;
      }
    }
  }
  // No number appears outside a start cell.
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(number));
  EXPECT_EQ(PuzClueNumber, number);
  for (int i = 1; i <= PuzAcrossCount; ++i) EXPECT_LE(PuzAcrossNum[i], number);
}

}  // namespace
}  // namespace lexivane
