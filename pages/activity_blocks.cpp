#include "pages/activity_blocks.h"

#include <string>

#include "data/globals.h"
#include "data/settings.h"
#include "pages/draw_act.h"

namespace lexivane {
namespace {

constexpr double kSchoolLineRaise = 0.03;  // line 1 of the school heading sits higher
constexpr double kFrameOutset = 0.06;
constexpr int kGeneralHeading = 1;
constexpr int kTeacherKey = 2;

bool IsKrissKross(int activity) {
  return activity >= kActKrissKrossClues && activity <= kActKrissKrossWords;
}

std::string ActivityNameSuffix() {
  if (IsKrissKross(CurActivity)) return " - Kriss-Kross";
  if (CurActivity == kActCrossword) return " - Crossword";
  if (CurActivity == kActSudoku) return " - Sudoku";
  return "";
}

double RightAligned(const std::string& text) {
  return PageWidthIn - RightMargin - ActTextWidth(text);
}

double Centred(double width) { return PageWidthIn / 2.0 - width / 2.0; }

void DrawGeneralHeading() {
  const std::string title = CurActivity == kActSudoku ? std::string("Sudoku") : WLTopic;
  // Centred as drawn, without its tags, so a title with markup stays centred.
  DrawActMarkupText(title, Centred(ActMarkupTextWidth(title)), ActCurY);
  ActCurY += ActLineHeight;
  DrawActTextAt(TeacherNameText, Centred(ActTextWidth(TeacherNameText)), ActCurY);
  ActCurY += ActLineHeight;
}

// Less room than this beside the right text and the topic starts below it.
constexpr double kLeastTopicRoom = 1.0;

// The topic keeps to the room left of the right text, two blanks apart,
// and goes on over lines of its own; it never runs into the right text.
// Leaves ActCurY on the topic's last line.
void DrawTopicLines(const std::string& topic, const std::string& right) {
  const double column = PageWidthIn - LeftMargin - RightMargin;
  double room = column;
  if (!right.empty()) room = RightAligned(right) - ActTextWidth("  ") - LeftMargin;
  if (room < kLeastTopicRoom && ActMarkupTextWidth(topic) > room) {
    ActCurY += ActLineHeight;
    room = column;
  }
  const double columnBefore = ActColWidth;
  ActColWidth = room;
  ActWrapRest = topic;
  for (bool first = true; first || !ActWrapRest.empty(); first = false) {
    WrapActLine();
    if (!first) ActCurY += ActLineHeight;
    DrawActMarkupText(ActWrapLine, LeftMargin, ActCurY);
  }
  ActColWidth = columnBefore;
}

void DrawSchoolHeading() {
  std::string left = TopLeft;
  if (HeadActName == 1) left += ActivityNameSuffix();
  DrawActTextAt(left, LeftMargin, ActCurY - kSchoolLineRaise);

  const bool teacherKey = WhichForm == kTeacherKey;
  const std::string right = teacherKey ? TeacherNameText : TopRight;
  if (teacherKey && TeachUseRed == 1) NextTextRed = 1;
  DrawActTextAt(right, RightAligned(right), ActCurY - kSchoolLineRaise);
  ActCurY += ActLineHeight + kSchoolLineRaise;

  std::string topic = WLTopic;
  if (CurActivity == kActSudoku) topic = HeadActName == 0 ? "Sudoku" : "";
  // The topic may carry sub- and superscript markup like every other topic
  // on a page, so it goes through the markup drawer, not as raw tags.
  const double line2 = ActCurY;
  DrawTopicLines(topic, BottomRight);
  DrawActMarkupText(BottomRight, RightAligned(BottomRight), line2);
  ActCurY += ActLineHeight;
}

// The InstList item of each activity's instruction line; 0 for none.
int InstructionItem(int activity) {
  switch (activity) {
    case kActKrissKrossClues: return 32;
    case kActKrissKrossFirstLetter: return 33;
    case kActKrissKrossWords: return 34;
    case kActSudoku: return 40;
    default: return 0;
  }
}

}  // namespace

void DrawActHeading() {
  SetActFont(WLFontName, fsRegular, CWCFontSize);
  ActCurY = TopMargin;
  if (WhichHeading == kGeneralHeading) {
    DrawGeneralHeading();
  } else {
    DrawSchoolHeading();
  }
  ActCurY += ActHeadSpace;
}

void DrawActInstructions() {
  const int item = InstructionItem(CurActivity);
  if (item == 0) return;
  ActWrapRest = InstList.at(item);
  if (ActWrapRest.empty() || WSRemDir != 0) return;
  do {
    WrapActLine();
    DrawActMarkupText(ActWrapLine, ActTextX, ActCurY);
    ActCurY += ActLineHeight;
  } while (!ActWrapRest.empty());
  ActCurY += ActHeadSpace;
}

void DrawMarginFrame() {
  const double left = LeftMargin - kFrameOutset;
  const double right = PageWidthIn - RightMargin + kFrameOutset;
  const double top = TopMargin - kFrameOutset;
  const double bottom = PageHeightIn - BottomMargin + kFrameOutset;
  const bool red = TeachUseRed == 1;
  DrawModuleState& act = ActModule();
  StrokeModuleLine(act, left, top, right, top, red);
  StrokeModuleLine(act, left, bottom, right, bottom, red);
  StrokeModuleLine(act, left, top, left, bottom, red);
  StrokeModuleLine(act, right, top, right, bottom, red);
  NextTextRed = 0;
}

void ActPageBreak() {
  switch (ActPrintMode) {
    case kCountPages:
      ActCurY = TopMargin;
      ++ActPageCounter;
      ++ActPageCount;
      break;
    case kPreviewPage:
    case kPrinterPage:
      // Past the wanted page nothing more is drawn, so the position no
      // longer matters.
      if (ActPageCounter != ActPageNo) ActCurY = TopMargin;
      ++ActPageCounter;
      break;
    default:
      break;
  }
}

}  // namespace lexivane
