#include "pages/puzzle_list_draw.h"

#include <algorithm>
#include <string>

#include "data/settings.h"
#include "pages/activity_blocks.h"
#include "pages/draw_act.h"

namespace lexivane {

int ActListRows = 0;
int ActLinesDone = 0;

namespace {

constexpr double kScriptAllowance = 0.04;
constexpr double kTallRowExtra = 0.05;

int ColumnCount() { return std::clamp(CWPClueCol, 1, 4); }

double PageBottom() { return PageHeightIn - BottomMargin; }

double RowStep(bool tallRows) {
  return ActLineHeight + ActScriptShift + (tallRows ? kTallRowExtra : 0.0);
}

bool HoldsText(std::string_view line) {
  return std::any_of(line.begin(), line.end(),
                     [](char c) { return static_cast<unsigned char>(c) > 32; });
}

// How many of the lines from `first` (0-based) fit below the current y,
// one line held in reserve; the line that crosses the bottom counts.
int RowsThatFit(const StringList& lines, std::size_t first, bool tallRows) {
  double y = ActCurY + ActLineHeight;
  int count = 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (lines[i].find("<sub>") != std::string::npos) y += kScriptAllowance;
    if (lines[i].find("<sup>") != std::string::npos) y -= kScriptAllowance;
    y += RowStep(tallRows);
    ++count;
    if (y > PageBottom()) break;
  }
  return count;
}

// `rows` rows from the current y; column m of row i shows line
// first + m * rows + i.
void DrawRows(const StringList& lines, std::size_t first, int rows, bool tallRows) {
  const int columns = ColumnCount();
  for (int i = 0; i < rows; ++i) {
    if (ActScriptShift < 0) ActCurY += kScriptAllowance;
    for (int m = 0; m < columns; ++m) {
      const std::size_t index = first + static_cast<std::size_t>(m) * rows + i;
      if (index >= lines.size()) continue;
      DrawActMarkupText(lines[index], LeftMargin + m * (ActColWidth + Gutter), ActCurY);
    }
    ActCurY += RowStep(tallRows);
  }
}

}  // namespace

void StartPuzzleList() {
  SetActFont(WLFontName, fsRegular, CWCFontSize);
  if (ActCurY > PageBottom()) {
    ActPageBreak();
    ActCurY = TopMargin;
  }
  const double width = PageWidthIn - LeftMargin - RightMargin;
  const int columns = ColumnCount();
  ActColWidth = (width - (columns - 1) * Gutter) / columns;
}

void AppendWrappedEntry(StringList& lines, std::string_view text, std::string_view indent) {
  ActWrapRest = std::string(text);
  WrapActLine();
  lines.push_back(ActWrapLine);
  while (!ActWrapRest.empty()) {
    const std::string rest = ActWrapRest;
    ActWrapRest = std::string(indent) + rest;
    WrapActLine();
    if (!HoldsText(ActWrapLine)) {
      // No room beside the indent: the line takes the text itself, so
      // every line shortens the entry and the wrapping ends.
      ActWrapRest = rest;
      WrapActLine();
    }
    lines.push_back(ActWrapLine);
  }
}

void DrawPuzzleList(StringList& lines, HeadingLines downHeading, bool tallRows) {
  const int columns = ColumnCount();
  const int fitting = RowsThatFit(lines, 0, tallRows);
  ActListRows = SplitIntoColumns(lines, columns, downHeading);
  int rows = std::min(fitting, ActListRows);
  DrawRows(lines, 0, rows, tallRows);
  ActLinesDone = columns * rows;

  // What page 1 cannot hold goes on the next page; a list too long for
  // that page goes on over as many more as it needs.
  std::size_t done = static_cast<std::size_t>(ActLinesDone);
  int rowsLeft = ActListRows - rows;
  while (rowsLeft > 0) {
    ActPageBreak();
    ActCurY = TopMargin;
    rows = std::min(rowsLeft, RowsThatFit(lines, done, tallRows));
    DrawRows(lines, done, rows, tallRows);
    done += static_cast<std::size_t>(columns) * rows;
    rowsLeft -= rows;
  }
  if (ActPrintMode == kCountPages) ActPageCount = ActPageCounter;
}

}  // namespace lexivane
