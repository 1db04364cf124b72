#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/list_columns.h"
#include "engine/puzzle_grid.h"
#include "plaintext/text_export.h"
#include "plaintext/text_ops.h"
#include "platform/text.h"

namespace lexivane {
namespace {

bool IsColumnCount(int columns) { return columns >= 1 && columns <= 4; }

// Each column keeps at least one blank before the next one starts.
void SetListWrapWidth(int columns) {
  if (!IsColumnCount(columns)) return;
  const int length = TextLineLength();
  TextWrapWidth = columns == 1 ? length : length / columns - 2;
}

// Appends the wrapped lines of one entry, its continuations indented.
void AddWrapped(StringList& work, const std::string& entry, const std::string& indent) {
  TextRest = entry;
  do {
    TextWrapLine();
    work.push_back(TextLineOut);
    if (!TextRest.empty()) TextRest = indent + TextRest;
  } while (!TextRest.empty());
}

std::string HeadingOr(int item, const std::string& fallback) {
  const std::string& text = InstList.at(item);
  return text.empty() ? fallback : text;
}

// " 7. " or "12. "; three digits widen it to "100. ".
std::string ClueNumber(int number) {
  const std::string digits = std::to_string(number);
  return (number < 10 ? " " : "") + digits + ". ";
}

// A clue of only blanks leaves the number alone; only an empty clue lists
// the word in its place.
std::string ClueText(int word) {
  const std::string& clue = PuzPlacedClues.at(word);
  return Trim(clue.empty() ? PuzPlacedWords.at(word) : clue);
}

// Continuation lines start under the clue's text, whatever the number's width.
void AddClueEntries(StringList& work, int count, const std::array<int, kMaxWords + 1>& numbers,
                    const std::array<int, kMaxWords + 1>& words) {
  for (int i = 1; i <= count; ++i) {
    const std::string number = ClueNumber(numbers.at(i));
    AddWrapped(work, number + ClueText(words.at(i)), Blanks(static_cast<int>(number.size())));
  }
}

// Sets the work list side by side, down each column in turn.
void LayOutColumns(StringList work, int columns, HeadingLines down_heading) {
  if (!IsColumnCount(columns)) return;
  if (columns == 1) {
    TextOutList.insert(TextOutList.end(), work.begin(), work.end());
    return;
  }
  const int length = TextLineLength();
  const auto rows = static_cast<std::size_t>(SplitIntoColumns(work, columns, down_heading));
  TextIndent = length / columns;
  for (std::size_t r = 0; r < rows; ++r) {
    std::string line = Blanks(length);
    for (int column = 0; column < columns; ++column) {
      const int at = column == 0 ? 1 : column * TextIndent;
      Put(work.at(static_cast<std::size_t>(column) * rows + r), line, at);
    }
    TextOutList.push_back(Strip(line));
  }
}

}  // namespace

void TextClueLists() {
  SetListWrapWidth(CWPClueCol);
  // A heading longer than its column wraps like a clue, so it never runs
  // into the next column.
  StringList work;
  AddWrapped(work, HeadingOr(37, "Across"), "");
  AddClueEntries(work, PuzAcrossCount, PuzAcrossNum, PuzAcrossWord);
  HeadingLines down_heading;
  down_heading.first = static_cast<int>(work.size()) + 1;
  AddWrapped(work, HeadingOr(38, "Down"), "");
  down_heading.last = static_cast<int>(work.size());
  AddClueEntries(work, PuzDownCount, PuzDownNum, PuzDownWord);
  LayOutColumns(std::move(work), CWPClueCol, down_heading);
}

void TextWordBank() {
  SetListWrapWidth(CWPClueCol);
  StringList work;
  // A bank the engine did not write for this layout may hold fewer lines.
  const int last = std::min(PuzPlacedCount, static_cast<int>(ActAuxList.size()) - 1);
  for (int i = 1; i <= last; ++i) AddWrapped(work, Trim(ActAuxList.at(i)), "  ");
  LayOutColumns(std::move(work), CWPClueCol, {});
}

}  // namespace lexivane
