#include "pages/activity_blocks.h"

#include <algorithm>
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

// A left text with less room than this beside its right text starts on
// the line below it.
constexpr double kLeastRoom = 1.0;

void DrawGeneralHeading() {
  const std::string title = CurActivity == kActSudoku ? std::string("Sudoku") : WLTopic;
  ActCurY = DrawModuleCentredTitle(ActModule(), title, ActCurY) + ActLineHeight;
  DrawActTextAt(TeacherNameText, Centred(ActTextWidth(TeacherNameText)), ActCurY);
  ActCurY += ActLineHeight;
}

// The left text of a heading line, drawn as plain text or with its markup.
struct LeftText {
  const std::string& text;
  bool markup;
};

// A heading line's left text keeps to the room left of its right text, two
// blanks apart, and goes on over lines of its own: the two never overlap.
// Returns the y of the left text's last line.
double DrawLeftOfRight(LeftText left, const std::string& right, double y) {
  const auto draw = [&left](const std::string& line, double lineY) {
    if (left.markup) {
      DrawActMarkupText(line, LeftMargin, lineY);
    } else {
      DrawActTextAt(line, LeftMargin, lineY);
    }
  };
  const double column = PageWidthIn - LeftMargin - RightMargin;
  double room = column;
  if (!right.empty()) room = RightAligned(right) - ActTextWidth("  ") - LeftMargin;
  const double width = left.markup ? ActMarkupTextWidth(left.text) : ActTextWidth(left.text);
  if (width <= room || left.text.empty()) {
    draw(left.text, y);
    return y;
  }
  if (room < kLeastRoom) {
    y += ActLineHeight;
    room = column;
  }
  return DrawModuleWrapped(ActModule(), left.text, room, y, draw);
}

void DrawSchoolHeading() {
  std::string left = TopLeft;
  if (HeadActName == 1) left += ActivityNameSuffix();
  const bool teacherKey = WhichForm == kTeacherKey;
  const std::string right = teacherKey ? TeacherNameText : TopRight;
  const double line1 = ActCurY - kSchoolLineRaise;
  const double leftEnd = DrawLeftOfRight({left, false}, right, line1);
  if (teacherKey && TeachUseRed == 1) NextTextRed = 1;
  DrawActTextAt(right, RightAligned(right), line1);
  ActCurY += leftEnd - line1 + ActLineHeight + kSchoolLineRaise;

  std::string topic = WLTopic;
  if (CurActivity == kActSudoku) topic = HeadActName == 0 ? "Sudoku" : "";
  // The topic may carry sub- and superscript markup like every other topic
  // on a page, so it goes through the markup drawer, not as raw tags.
  const double line2 = ActCurY;
  ActCurY = DrawLeftOfRight({topic, true}, BottomRight, line2);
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
