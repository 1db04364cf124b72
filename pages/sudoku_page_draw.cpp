#include "pages/sudoku_page_draw.h"

#include <string>
#include <vector>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/sudoku_candidates.h"
#include "pages/activity_blocks.h"
#include "pages/activity_drawers.h"
#include "pages/draw_act.h"
#include "pages/puzzle_grid_draw.h"
#include "pages/text_fit.h"

namespace lexivane {

double SudCellW = 0.0;
double AvailHeight = 0.0;

namespace {

constexpr int kStudentCopy = 1;
constexpr double kTextReserve = 0.5;      // inches kept free below the grids
constexpr double kGridDrop = 0.06;        // between the instructions and the first grid
constexpr double kGridGap = 0.52;         // between the two grids, plus the pens
constexpr double kPenAllowance = 0.02;    // per pixel of SudLine
constexpr double kDigitNudge = 0.02;      // digits sit this much right of the centre
constexpr double kCandidateInset = 0.1;   // help digits start this far into the cell
constexpr int kPrinterPenScale = 3;       // a printer's pixels are finer than a preview's

// One of the page's two puzzles: its givens, its solution (empty when the
// page came from a file, which keeps no solution) and where it goes.
struct SudokuGrid {
  std::string puzzle;
  std::string solution;
  double top = 0.0;
};

const std::string& ItemOrEmpty(const StringList& list, std::size_t item) {
  static const std::string kNone;
  return item < list.size() ? list[item] : kNone;
}

// Character k (from 1) of `s`, or 0 past its end.
char CharAt(const std::string& s, int k) {
  return k <= static_cast<int>(s.size()) ? s[static_cast<std::size_t>(k - 1)] : '\0';
}

double RowTextY(double top, int row, double digitLineHeight) {
  return top + (row - 1) * AvailHeight + AvailHeight / 2 - digitLineHeight / 2;
}

// The student copy shows the givens; the teacher copy the solution, its
// found digits in red. Without a solution the givens stand in for it.
void DrawGridDigits(const SudokuGrid& grid, double digitLineHeight) {
  const bool teacher = WhichForm != kStudentCopy && !grid.solution.empty();
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const int k = (col - 1) * 9 + row;  // the strings run down the columns
      const char given = CharAt(grid.puzzle, k);
      const char shown = teacher ? CharAt(grid.solution, k) : given;
      if (shown == '\0' || (!teacher && shown == '0')) continue;
      const std::string text(1, shown);
      const double centre = LeftMargin + kDigitNudge + (col - 1) * SudCellW + SudCellW / 2;
      if (teacher && TeachUseRed == 1 && given == '0') NextTextRed = 1;
      DrawActTextAt(text, centre - ActTextWidth(text) / 2, RowTextY(grid.top, row, digitLineHeight));
    }
  }
}

// Outline and box lines twice as wide as the others, and everything three
// times wider again on a printer (a PDF page keeps preview widths).
int PenFactor(int line) {
  int factor = line % 3 == 0 ? 2 : 1;
  if (ActPrintMode == kPrinterPage && PdfExporting == 0) factor *= kPrinterPenScale;
  return factor;
}

void DrawGridLines(double top, double cellWidth) {
  const double left = LeftMargin;
  for (int i = 0; i <= 9; ++i) {
    ActPenFactor = PenFactor(i);
    DrawActLine(left, top + i * AvailHeight, left + 9 * cellWidth, top + i * AvailHeight);
  }
  for (int j = 0; j <= 9; ++j) {
    ActPenFactor = PenFactor(j);
    DrawActLine(left + j * cellWidth, top, left + j * cellWidth, top + 9 * AvailHeight);
  }
}

void DrawPuzzleGrid(const SudokuGrid& grid, double digitLineHeight) {
  GridY0 = grid.top;
  DrawGridDigits(grid, digitLineHeight);
  DrawGridLines(grid.top, SudCellW);
}

const std::string& CandidatesAt(int col, int row) {
  return SudCandidates[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

// The clue font, lowered until the widest of the candidate sets ends inside
// its cell.
void SetCandidateFont(const std::vector<std::string>& sets) {
  ShrinkActFontUntil(WLFontName, fsRegular, CWCFontSize, [&sets] {
    return kCandidateInset + WidestActText(sets) <= SudCellW - kCellTextInset;
  });
}

// A full-width grid listing the digits that may still go in each cell of
// the first puzzle.
void DrawHelpGrid(double top, double digitLineHeight, double width) {
  GridY0 = top;
  const bool hasPuzzle = !ActWordList.empty();
  std::vector<std::string> sets;
  if (hasPuzzle) {
    ComputeSudokuCandidates();
    for (int row = 1; row <= 9; ++row) {
      for (int col = 1; col <= 9; ++col) sets.push_back(CandidatesAt(col, row));
    }
  }
  SudCellW = width / 9;
  SetCandidateFont(sets);
  for (int row = 1; row <= 9 && hasPuzzle; ++row) {
    for (int col = 1; col <= 9; ++col) {
      DrawActTextAt(CandidatesAt(col, row), LeftMargin + kCandidateInset + (col - 1) * SudCellW,
                    RowTextY(top, row, digitLineHeight));
    }
  }
  DrawGridLines(top, SudCellW);
}

}  // namespace

void DrawSudokuPage() {
  const double width = PageWidthIn - LeftMargin - RightMargin;
  ActPageCounter = 1;
  ActCurY = TopMargin;
  DrawActHeading();
  ActTextX = LeftMargin;
  ActColWidth = width;
  if (CWPRemDir == 0) DrawActInstructions();

  // Both grids share what the page has left after two text lines and half
  // an inch; cells keep that height whatever their width.
  AvailHeight = (PageHeightIn - BottomMargin - ActCurY - 2 * ActLineHeight - kTextReserve) / 18;
  SudCellW = width / 18;
  SetActFont(WLFontName, fsBold, SudFontSize);
  const double digitLineHeight = ActLineHeight;
  ActCurY += kGridDrop;

  // After a sudoku file is opened there is one puzzle and no solution:
  // the missing grid stays empty.
  const SudokuGrid first{ItemOrEmpty(ActWordList, 0), ItemOrEmpty(ActClueList, 0), ActCurY};
  DrawPuzzleGrid(first, digitLineHeight);
  const double secondTop = first.top + 9 * AvailHeight + kGridGap + kPenAllowance * SudLine;
  if (SudHelp == 1) {
    DrawHelpGrid(secondTop, digitLineHeight, width);
  } else {
    DrawPuzzleGrid({ItemOrEmpty(ActWordList, 1), ItemOrEmpty(ActClueList, 1), secondTop},
                   digitLineHeight);
  }
  // The wide pens belong to the grid lines; the next page's margin guide is
  // drawn before any font setting would reset the factor.
  ActPenFactor = 1;
}

}  // namespace lexivane
