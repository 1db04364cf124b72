#include "plaintext/text_export.h"

#include <algorithm>

#include "platform/text.h"

namespace lexivane {

std::string TextRest;
std::string TextWork;
std::string TextLineOut;
int TextWrapWidth = 0;
int TextIndent = 1;

namespace {

// Drops every open tag with the first close tag after it, so "H<sub>2</sub>O"
// reads "H2O". A text that starts with the tag keeps its tags of that kind.
void DropTagPairs(std::string& text, const std::string& open, const std::string& close) {
  const std::size_t first = text.find(open);
  if (first == std::string::npos || first == 0) return;
  for (std::size_t at = first; at != std::string::npos; at = text.find(open)) {
    text.erase(at, open.size());
    const std::size_t end = text.find(close);
    if (end != std::string::npos) text.erase(end, close.size());
  }
}

// The longest run of whole words shorter than the width; empty when the
// first word alone reaches it.
std::string LastFittingWords(const std::string& text, std::size_t width) {
  std::string fitting;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ' && i + 1 != text.size()) continue;
    const std::string candidate = TrimRight(std::string_view(text).substr(0, i + 1));
    if (candidate.size() >= width) break;
    fitting = candidate + " ";
  }
  return TrimRight(fitting);
}

// The narrowest list column: four columns of a 40-character line. Read as
// the least width, it makes every cut of an indented rest shorten it.
constexpr int kNarrowestWrapWidth = 8;

}  // namespace

void TextWrapLine() {
  const auto width = static_cast<std::size_t>(std::max(TextWrapWidth, kNarrowestWrapWidth));
  TextWork = TrimRight(TextRest);
  TextRest.clear();
  TextLineOut.clear();
  DropTagPairs(TextWork, "<sub>", "</sub>");
  DropTagPairs(TextWork, "<sup>", "</sup>");
  if (TextWork.size() <= width) {
    TextLineOut = TextWork;
    return;
  }
  TextLineOut = LastFittingWords(TextWork, width);
  if (!TextLineOut.empty()) {
    TextRest = TrimLeft(std::string_view(TextWork).substr(TextLineOut.size()));
    return;
  }
  // A first word too long for the line is cut one short of the width.
  TextLineOut = TextWork.substr(0, width - 1);
  TextRest = TextWork.substr(width - 1);
}

}  // namespace lexivane
