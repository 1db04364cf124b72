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

// Wraps `text` to `width` and hands each line to `add`, in order.
template <typename Add>
void WrapEachLine(const std::string& text, int width, Add add) {
  TextWrapWidth = width;
  TextRest = text;
  do {
    TextWrapLine();
    add(TextLineOut);
  } while (!TextRest.empty());
}

// The right text ends at column L - 2, after a left text that leaves room.
std::string LeftRightLine(const std::string& left, const std::string& right, int length) {
  std::string line = Pad(left, length);
  Put(right, line, length - static_cast<int>(right.size()) - 1);
  return Strip(line);
}

// Less room than this beside the right text and the left text starts below it.
constexpr int kLeastLeftRoom = 8;

// A heading line's left text keeps to the room left of its right text, a
// blank apart, and goes on over lines of its own; it is never split by the
// right text.
void LeftOfRightLines(const std::string& left, const std::string& right, int length) {
  const int room = right.empty() ? length : length - static_cast<int>(right.size()) - 3;
  if (left.empty() || static_cast<int>(left.size()) <= room) {
    TextOutList.push_back(LeftRightLine(left, right, length));
    return;
  }
  bool beside = room >= kLeastLeftRoom;
  if (!beside) TextOutList.push_back(LeftRightLine("", right, length));
  WrapEachLine(left, beside ? room : length, [&](const std::string& line) {
    TextOutList.push_back(beside ? LeftRightLine(line, right, length) : Strip(line));
    beside = false;
  });
}

// A title centred on the line; one longer than the line wraps to it, each
// line centred.
void CentredLines(const std::string& title, int length) {
  if (static_cast<int>(title.size()) <= length) {
    TextOutList.push_back(Centre(title, length));
    return;
  }
  WrapEachLine(title, length,
               [length](const std::string& line) { TextOutList.push_back(Centre(line, length)); });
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
    CentredLines(WLTopic, length);
    TextOutList.push_back(Centre(TeacherNameText, length));
    TextOutList.push_back("");
    return;
  }
  const std::string left = HeadActName == 1 ? TopLeft + ActivitySuffix() : TopLeft;
  const std::string& right = WhichForm == 2 ? TeacherNameText : TopRight;
  LeftOfRightLines(left, right, length);
  LeftOfRightLines(WLTopic, BottomRight, length);
  if (HeadSpacing == 1) TextOutList.push_back("");
}

void TextInstructions() {
  const int item = InstructionItem();
  if (item == 0 || WSRemDir != 0 || InstList.at(item).empty()) return;
  WrapEachLine(InstList.at(item), TextLineLength(),
               [](const std::string& line) { TextOutList.push_back(Strip(line)); });
  TextOutList.push_back("");
}

}  // namespace lexivane
