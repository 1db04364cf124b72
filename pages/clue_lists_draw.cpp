#include <algorithm>
#include <string>

#include "data/globals.h"
#include "engine/puzzle_grid.h"
#include "pages/activity_drawers.h"
#include "pages/puzzle_list_draw.h"
#include "platform/text.h"

namespace lexivane {
namespace {

constexpr const char* kClueIndent = "      ";
constexpr int kAcrossHeadingItem = 37;
constexpr int kDownHeadingItem = 38;

std::string Heading(int item, const char* fallback) {
  const std::string& text = InstList.at(item);
  return text.empty() ? std::string(fallback) : text;
}

// "  7. clue" or "12. clue"; a placed word without a clue is listed by the
// word itself.
std::string ClueEntry(int number, int wordIndex) {
  std::string entry = std::to_string(number);
  if (number < 10) entry.insert(0, "  ");
  const std::string& clue = PuzPlacedClues.at(wordIndex);
  return entry + ". " + Trim(clue.empty() ? PuzPlacedWords.at(wordIndex) : clue);
}

// A digit is as wide as two blanks, so six blanks reach the clue's text
// after "  7. " and "12. "; every further digit needs two more.
std::string ClueIndent(int number) {
  const int digits = static_cast<int>(std::to_string(number).size());
  return kClueIndent + std::string(2 * static_cast<std::size_t>(std::max(digits - 2, 0)), ' ');
}

void AppendEntries(StringList& lines, int count, const std::array<int, kMaxWords + 1>& numbers,
                   const std::array<int, kMaxWords + 1>& words) {
  for (int i = 1; i <= count; ++i) {
    AppendWrappedEntry(lines, ClueEntry(numbers.at(i), words.at(i)), ClueIndent(numbers.at(i)));
  }
}

}  // namespace

void DrawCrosswordClues() {
  StartPuzzleList();
  StringList lines;
  // A heading the teacher made longer than its column wraps like a clue.
  AppendWrappedEntry(lines, Heading(kAcrossHeadingItem, "Across"), "");
  AppendEntries(lines, PuzAcrossCount, PuzAcrossNum, PuzAcrossWord);
  HeadingLines down;
  down.first = static_cast<int>(lines.size()) + 1;
  AppendWrappedEntry(lines, Heading(kDownHeadingItem, "Down"), "");
  down.last = static_cast<int>(lines.size());
  AppendEntries(lines, PuzDownCount, PuzDownNum, PuzDownWord);
  DrawPuzzleList(lines, down, false);
}

}  // namespace lexivane
