#include "pages/puzzle_grid_draw.h"

#include <QBrush>
#include <QPainter>

#include <algorithm>
#include <string>
#include <vector>

#include "data/settings.h"
#include "engine/grid_size.h"
#include "engine/puzzle_grid.h"
#include "pages/activity_blocks.h"
#include "pages/activity_drawers.h"
#include "pages/draw_act.h"
#include "pages/text_fit.h"
#include "platform/cp1252.h"

namespace lexivane {

double GridLeft = 0.0;
double CellW = 0.0;
double CellH = 0.0;
double GridY0 = 0.0;
int GridColOff = 0;
int GridRowOff = 0;
double LetterDX = 0.0;

namespace {

constexpr int kLargestClueFont = 16;
constexpr int kSmallestFittedGridFont = 8;
constexpr int kStudentCopy = 1;
constexpr double kGridSlack = 0.02;    // the grid stays this much narrower than the text
constexpr double kNumberDrop = 0.02;   // numbers keep off the cell's top edge
constexpr double kFrameOutset = 0.01;  // the full grid's frame doubles its border

// What every grid drawer does before the grid: page 1 from the top, the
// heading and, for a kriss-kross, the instructions.
void StartGridPage(bool withInstructions) {
  ActPageCounter = 1;
  CWCFontSize = std::min(CWCFontSize, kLargestClueFont);
  DrawActHeading();
  ActTextX = LeftMargin;
  ActColWidth = PageWidthIn - LeftMargin - RightMargin;
  if (withInstructions && CWPRemDir == 0) DrawActInstructions();
  PuzGridRows = PuzBottom - PuzTop + 1;
  PuzGridCols = PuzRight - PuzLeft + 1;
}

std::string CellText(int col, int row) {
  return std::string(1, static_cast<char>(PuzLetterGrid.at(col).at(row)));
}

// Square cells of two line heights, unless the columns leave less.
double CellWidthFor(double lineHeight) {
  const int cols = std::max(PuzGridCols, 1);
  return std::min((ActColWidth - kGridSlack) / cols, 2 * lineHeight);
}

// Where a letter starts in its cell, in the current font.
double LetterOffset() { return ActTextWidth("e") / 2 + kCellTextInset; }

// Every letter of the grid once, whichever copy shows it, so both copies
// get the same font.
std::vector<std::string> GridLetters() {
  std::vector<std::string> letters;
  for (int row = PuzTop; row <= PuzBottom; ++row) {
    for (int col = PuzLeft; col <= PuzRight; ++col) {
      if (!IsLetterCell(col, row)) continue;
      const std::string letter = CellText(col, row);
      if (std::find(letters.begin(), letters.end(), letter) == letters.end()) {
        letters.push_back(letter);
      }
    }
  }
  return letters;
}

// Two line heights per row; the font shrinks a point at a time while the
// grid is too tall, down to 8 (or to 7 from a setting of 8). Then, in cells
// narrower than tall, on until the widest letter ends inside its cell.
int FitGridFont() {
  const double available = PageHeightIn - BottomMargin - ActCurY;
  int size = CWPFontSize;
  SetActFont(WLFontName, fsRegular, size);
  auto fits = [available] { return PuzGridRows * 2 * ActLineHeight <= available; };
  if (!fits()) {
    do {
      --size;
      SetActFont(WLFontName, fsRegular, size);
    } while (size > kSmallestFittedGridFont && !fits());
  }
  const std::vector<std::string> letters = GridLetters();
  return ShrinkActFontUntil(WLFontName, fsRegular, size, [&letters] {
    return LetterOffset() + WidestActText(letters) <= CellWidthFor(ActLineHeight) - kCellTextInset;
  });
}

// The clue numbers' size that goes with the grid font, lowered until the
// widest number fits the top-left corner of a cell.
int FitNumberFont(int gridFont) {
  std::vector<std::string> numbers;
  for (int row = PuzTop; row <= PuzBottom; ++row) {
    for (int col = PuzLeft; col <= PuzRight; ++col) {
      if (PuzStartGrid.at(col).at(row) != kCellBlock) continue;
      numbers.push_back(std::to_string(numbers.size() + 1));
    }
  }
  return ShrinkActFontUntil(WLFontName, fsRegular, ClueNumberFontSize(gridFont), [&numbers] {
    return kCellTextInset + WidestActText(numbers) <= CellW - kCellTextInset;
  });
}

// Square cells of two line heights, centred, when they fit the width;
// otherwise narrower cells that fill the width from the left margin.
// Returns the grid's top edge.
double PlaceGrid(double lineHeight) {
  GridLeft = LeftMargin;
  CellW = CellWidthFor(lineHeight);
  if (CellW < (ActColWidth - kGridSlack) / std::max(PuzGridCols, 1)) {
    GridLeft = LeftMargin + (ActColWidth - PuzGridCols * CellW) / 2;
  }
  CellH = 2 * lineHeight;
  GridY0 = ActCurY;
  GridRowOff = PuzTop - 1;
  GridColOff = PuzLeft - 1;
  return GridY0 + lineHeight / 2;
}

double ColumnLeft(int col) { return GridLeft + (col - PuzLeft) * CellW; }

// The student copy shows only the help letter; the teacher copy every letter.
bool ShowsLetter(int col, int row) {
  if (!IsLetterCell(col, row)) return false;
  if (WhichForm != kStudentCopy) return true;
  return !CWPLetter.empty() && Cp1252UpperCase(CellText(col, row)) == Cp1252UpperCase(CWPLetter);
}

void DrawRowLetters(int row, double y) {
  for (int col = PuzLeft; col <= PuzRight; ++col) {
    if (ShowsLetter(col, row)) DrawActTextAt(CellText(col, row), ColumnLeft(col) + LetterDX, y);
  }
}

void DrawCrosswordRows(double top, double lineHeight, int gridFont) {
  const int numberFont = FitNumberFont(gridFont);
  PuzClueNumber = 0;
  double y = top;
  for (int row = PuzTop; row <= PuzBottom; ++row) {
    SetActFont(WLFontName, fsRegular, numberFont);
    y += kNumberDrop;
    for (int col = PuzLeft; col <= PuzRight; ++col) {
      if (PuzStartGrid.at(col).at(row) != kCellBlock) continue;
      ++PuzClueNumber;
      DrawActTextAt(std::to_string(PuzClueNumber), ColumnLeft(col) + kCellTextInset, y);
    }
    y += lineHeight - kNumberDrop;
    SetActFont(WLFontName, fsRegular, gridFont);
    DrawRowLetters(row, y);  // under the number, in the cell's lower half
    y += lineHeight;
  }
}

void DrawKrissKrossRows(double top, double lineHeight) {
  double y = top;
  for (int row = PuzTop; row <= PuzBottom; ++row) {
    y += lineHeight / 2;
    DrawRowLetters(row, y);
    y += 1.5 * lineHeight;
  }
}

// Every line of the full grid: a frame 0.01 in outside the border, then
// the rows' and columns' lines; then every blank cell is shaded.
void DrawFullGrid(double top) {
  const double width = PuzGridCols * CellW;
  const double height = PuzGridRows * CellH;
  const double left = GridLeft - kFrameOutset;
  const double right = GridLeft + width + kFrameOutset;
  DrawActLine(left, top - kFrameOutset, right, top - kFrameOutset);
  DrawActLine(left, top + height + kFrameOutset, right, top + height + kFrameOutset);
  for (int i = 0; i <= PuzGridRows; ++i) {
    DrawActLine(GridLeft, top + i * CellH, GridLeft + width, top + i * CellH);
  }
  DrawActLine(left, top - kFrameOutset, left, top + height + kFrameOutset);
  DrawActLine(right, top - kFrameOutset, right, top + height + kFrameOutset);
  for (int j = 0; j <= PuzGridCols; ++j) {
    DrawActLine(GridLeft + j * CellW, top, GridLeft + j * CellW, top + height);
  }
  if (ActPageCounter != ActPageNo) return;
  const int style = FullGridShading();
  for (int row = PuzTop; row <= PuzBottom; ++row) {
    for (int col = PuzLeft; col <= PuzRight; ++col) {
      if (IsLetterCell(col, row)) continue;
      SetCurrentCell(col, row, top);
      ShadeGridCell(style);
    }
  }
}

// Below the grid comes the list, after the grid font's heading space (twice
// with body spacing).
void FinishGrid(double top) {
  ActCanvas->setBrush(QBrush(Qt::white, Qt::NoBrush));
  ActCurY = top + PuzGridRows * CellH + ActHeadSpace;
  if (BodySpacing == 1) ActCurY += ActHeadSpace;
}

}  // namespace

void DrawCrosswordGrid() {
  StartGridPage(false);
  const int gridFont = FitGridFont();
  const double lineHeight = ActLineHeight;
  LetterDX = LetterOffset();
  const double top = PlaceGrid(lineHeight);
  DrawCrosswordRows(top, lineHeight, gridFont);
  ActCurY = top;
  if (CWPGrid == 1) {
    DrawFullGrid(top);
  } else {
    DrawWordCellGrid();
  }
  FinishGrid(top);
}

void DrawKrissKrossGrid() {
  StartGridPage(true);
  FitGridFont();
  const double lineHeight = ActLineHeight;
  LetterDX = LetterOffset();
  const double top = PlaceGrid(lineHeight);
  DrawKrissKrossRows(top, lineHeight);
  ActCurY = top;
  DrawWordCellGrid();
  FinishGrid(top);
}

}  // namespace lexivane
