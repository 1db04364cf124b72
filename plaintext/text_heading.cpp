#include <string>

#include "data/globals.h"
#include "data/settings.h"
#include "plaintext/text_export.h"
#include "plaintext/text_ops.h"

namespace lexivane {
namespace {

std::string ActivitySuffix() {
  switch (CurActivity) {
    case kActKrissKrossClues:
    case kActKrissKrossFirstLetter:
    case kActKrissKrossWords:
      return " - Kriss-Kross";
    case kActCrossword:
      return " - Crossword";
    case kActSudoku:
      return " - Sudoku";
    default:
      return "";
  }
}

// The right text ends at column L - 2; a left text reaching that far is
// split by it.
std::string LeftRightLine(const std::string& left, const std::string& right, int length) {
  std::string line = Pad(left, length);
  Put(right, line, length - static_cast<int>(right.size()) - 1);
  return Strip(line);
}

int InstructionItem() {
  switch (CurActivity) {
    case kActKrissKrossClues:
      return 32;
    case kActKrissKrossFirstLetter:
      return 33;
    case kActKrissKrossWords:
      return 34;
    case kActSudoku:
      return 40;
    default:
      return 0;  // the crossword has no instructions
  }
}

}  // namespace

void TextHeading() {
  TextOutList.clear();
  const int length = TextLineLength();
  if (WhichHeading == 1) {
    TextOutList.push_back(Centre(WLTopic, length));
    TextOutList.push_back(Centre(TeacherNameText, length));
    TextOutList.push_back("");
    return;
  }
  const std::string left = HeadActName == 1 ? TopLeft + ActivitySuffix() : TopLeft;
  const std::string& right = WhichForm == 2 ? TeacherNameText : TopRight;
  TextOutList.push_back(LeftRightLine(left, right, length));
  TextOutList.push_back(LeftRightLine(WLTopic, BottomRight, length));
  if (HeadSpacing == 1) TextOutList.push_back("");
}

void TextInstructions() {
  const int item = InstructionItem();
  if (item == 0 || WSRemDir != 0 || InstList.at(item).empty()) return;
  TextWrapWidth = TextLineLength();
  TextRest = InstList.at(item);
  do {
    TextWrapLine();
    TextOutList.push_back(Strip(TextLineOut));
  } while (!TextRest.empty());
  TextOutList.push_back("");
}

}  // namespace lexivane
