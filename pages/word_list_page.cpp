#include "pages/word_list_page.h"

#include <QPainter>

#include <algorithm>
#include <string>

#include "data/globals.h"
#include "data/settings.h"
#include "pages/draw_wl.h"
#include "pages/line_wrap.h"
#include "platform/text.h"

namespace lexivane {

int WLStop = 0;
int WLLineNo = 1;
int WLItemLine = 0;
int WLNextMultiLine = 0;
double MaxWordWidth = 0.0;
double NumWidth = 0.0;
double ClueX = 0.0;

namespace {

constexpr double kWordGap = 0.2;          // inches between the word and clue columns
constexpr double kHangingIndent = 0.2;    // inches, from a clue's second line
constexpr double kOneLineClueGap = 0.06;  // inches added after a one-line clue

// Where every clue starts, before its hanging indent.
double StartClueX = 0.0;
double StartClueWidth = 0.0;

double BottomIn() { return PageHeightIn - BottomMargin; }

double CentredOnPaper(double width) { return (PageWidthIn - width) / 2; }

void DrawHeading() {
  // A topic too long for the paper goes on over lines of its own.
  WLCurY = DrawModuleCentredTitle(WLModule(), WLTopic, WLCurY) + WLLineHeight;
  DrawWLTextAt(TeacherNameText, CentredOnPaper(WLTextWidth(TeacherNameText)), WLCurY);
  WLCurY += WLLineHeight;
  WLCurY += WLHeadSpace;
}

// The number column takes "99. " as lists mostly stay below 100 items; a
// longer list widens it to its last number so "100. " cannot run into its word.
double ItemNumberWidth() {
  return std::max(WLTextWidth("99. "), WLTextWidth(FormatItemNumber(WLWordCount)));
}

void StartItemColumns() {
  WLLineNo = 1;
  WLStop = 0;
  NumWidth = ItemNumberWidth();
  ClueX = LeftMargin + NumWidth + MaxWordWidth + kWordGap;
  ClueWidth = PageWidthIn - ClueX - RightMargin;
  StartClueX = ClueX;
  StartClueWidth = ClueWidth;
}

void LayOutClue(std::string_view clue) {
  WLWrapRest = Trim(clue);
  ClueX = StartClueX;
  ClueWidth = StartClueWidth;
  WLItemLine = WLLineNo + 1;
  do {
    if (WLLineNo == WLItemLine) {
      ClueX += kHangingIndent;
      ClueWidth -= kHangingIndent;
    }
    WrapWLLine();
    DrawWLMarkupText(WLWrapLine, ClueX, WLCurY);
    WLCurY += WLLineHeight;
    ++WLLineNo;
  } while (!WLWrapRest.empty());
  if (WLItemLine == WLLineNo) {
    ++WLLineNo;
    WLCurY += WLBodySpace + kOneLineClueGap;
  }
}

void LayOutItem(int i) {
  DrawWLTextAt(FormatItemNumber(i), LeftMargin, WLCurY);
  DrawWLTextAt(WLWordList.at(i), LeftMargin + NumWidth, WLCurY);
  LayOutClue(WLClueList.at(i));
}

// The lines a clue will take, wrapped as LayOutClue wraps it.
int ClueLineCount(std::string_view clue) {
  std::string rest = Trim(clue);
  double width = StartClueWidth;
  int lines = 0;
  do {
    if (lines == 1) width -= kHangingIndent;
    rest = WrapNextLine(rest, width, WLTextWidth).rest;
    ++lines;
  } while (!rest.empty());
  return lines;
}

// A clue of three or more lines needs more than the two lines the quick
// test below keeps free; starting it anyway would run it off the paper.
bool RunsPastBottom(std::string_view clue) {
  return WLCurY + ClueLineCount(clue) * WLLineHeight > BottomIn();
}

void BreakWLPage() {
  const bool wantedPageDone = WLPageCounter == WLPageNo;
  switch (WLPrintMode) {
    case kPreviewPage:
      if (wantedPageDone) {
        ++WLPageCounter;
        WLStop = 1;
        return;
      }
      break;
    case kPrinterPage:
      if (wantedPageDone) {
        WLStop = 1;
        return;
      }
      break;
    default:
      break;
  }
  WLCurY = TopMargin;
  ++WLPageCounter;
}

}  // namespace

void MeasureLongestWord() {
  MaxWordWidth = 0.0;
  for (int i = 1; i <= WLWordCount; ++i) {
    MaxWordWidth = std::max(MaxWordWidth, WLTextWidth(WLWordList.at(i)));
  }
}

void PrepareWLFont() {
  SetWLFont(WLFontName, fsRegular, WLFontSize);
  MeasureLongestWord();
}

void CheckWLPageBreak(std::string_view nextClue) {
  const double bottom = BottomIn();
  if (WLCurY <= bottom - 2 * WLLineHeight && !RunsPastBottom(nextClue)) return;
  WLNextMultiLine = WLTextWidth(nextClue) > ClueWidth ? 1 : 0;
  if (WLNextMultiLine == 0 && WLCurY <= bottom - WLLineHeight) return;
  BreakWLPage();
}

void LayoutWordListPage() {
  WLPageCounter = 1;
  PrepareWLFont();
  WLCurY = TopMargin;
  DrawHeading();
  if (WLWordCount <= 0) return;

  StartItemColumns();
  for (int i = 1; i <= WLWordCount; ++i) {
    LayOutItem(i);
    if (i < WLWordCount) CheckWLPageBreak(WLClueList.at(i + 1));
    if (WLStop == 1) break;
  }
  if (WLPrintMode == kCountPages) WLPageCount = WLPageCounter;
}

void DrawWordListPage(QPainter& canvas, int /*page*/, int /*width*/, int /*height*/, int /*mode*/,
                      int ppiX, int ppiY) {
  WLCanvas = &canvas;
  WLCanvasPpiX = ppiX;
  WLCanvasPpiY = ppiY;
  if (WLWordCount <= 0) return;
  // fillRect keeps to any clip, so this clears just the visible area.
  canvas.fillRect(canvas.window(), Qt::white);
  canvas.setPen(Qt::black);
  LayoutWordListPage();
}

}  // namespace lexivane
