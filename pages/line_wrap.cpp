#include "pages/line_wrap.h"

#include "pages/markup.h"
#include "platform/text.h"

namespace lexivane {
namespace {

constexpr double kSubscriptShift = 0.04;
constexpr double kSuperscriptShift = -0.04;

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

bool IsBreakPoint(std::string_view text, std::size_t i) {
  return IsBlank(text[i]) || i + 1 == text.size();
}

bool HasTags(std::string_view text) {
  return text.find(OpeningTag(ScriptKind::Sub)) != std::string_view::npos ||
         text.find(OpeningTag(ScriptKind::Sup)) != std::string_view::npos;
}

// Length of the longest fitting line ending at a blank or at the text's end.
std::size_t FitAtBlanks(std::string_view text, double column, const TextWidthFn& width) {
  std::size_t line = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsBreakPoint(text, i)) continue;
    const std::size_t length = TrimRight(text.substr(0, i + 1)).size();
    if (width(text.substr(0, length)) >= column) break;
    line = length;
  }
  return line;
}

// When even the first tag pair does not fit, the words before it are cut at
// a blank rather than inside a word; the word the tag belongs to stays with it.
std::size_t FitBeforeFirstPair(std::string_view before, double column,
                               const TextWidthFn& width) {
  std::size_t lastBlank = before.size();
  while (lastBlank > 0 && !IsBlank(before[lastBlank - 1])) --lastBlank;
  return FitAtBlanks(before.substr(0, lastBlank), column, width);
}

// As FitAtBlanks, but a text with markup is measured without its tags and
// is taken tag pair by tag pair before the text after the last pair.
std::size_t FitTagged(std::string_view text, double column, const TextWidthFn& width) {
  const MarkupWalk walk = WalkMarkup(text);
  std::string plain;
  std::size_t line = 0;
  for (const MarkupStep& step : walk.steps) {
    plain += step.before;
    if (step.script) plain += *step.script;
    if (width(plain) >= column) {
      return line > 0 ? line : FitBeforeFirstPair(step.before, column, width);
    }
    line = step.end;
  }
  for (std::size_t i = text.size() - walk.tail.size(); i < text.size(); ++i) {
    plain += text[i];
    if (!IsBreakPoint(text, i)) continue;
    if (width(TrimRight(plain)) >= column) return line;
    line = i + 1;
  }
  return line;
}

// The longest prefix that fits, or the first character when none does.
std::size_t FitCharacters(std::string_view text, double column, const TextWidthFn& width) {
  std::size_t line = 1;
  for (std::size_t length = 2; length <= text.size(); ++length) {
    if (width(text.substr(0, length)) >= column) break;
    line = length;
  }
  return line;
}

}  // namespace

WrappedLine WrapNextLine(std::string_view rest, double columnWidth, const TextWidthFn& width) {
  WrappedLine out;
  const std::string text = TrimRight(rest);
  if (text.find(OpeningTag(ScriptKind::Sub)) != std::string::npos) out.scriptShift = kSubscriptShift;
  if (text.empty()) return out;
  if (width(StripMarkup(text)) <= columnWidth) {
    out.line = text;
    return out;
  }
  std::size_t line = 0;
  if (!HasTags(text)) {
    line = FitAtBlanks(text, columnWidth, width);
  } else {
    out.scriptShift =
        CountsAsMarkup(text, ScriptKind::Sub) ? kSubscriptShift : kSuperscriptShift;
    line = FitTagged(text, columnWidth, width);
  }
  if (line > 0) {
    out.line = TrimRight(std::string_view(text).substr(0, line));
    out.rest = TrimLeft(std::string_view(text).substr(line));
    return out;
  }
  line = FitCharacters(text, columnWidth, width);
  out.line = text.substr(0, line);
  out.rest = text.substr(line);
  return out;
}

}  // namespace lexivane
