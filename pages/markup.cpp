/*
 * Finds sub- and superscript tag pairs and cuts a text into steps, each the plain text before an
 * opening tag and the script segment after it, then a tail. Which kinds are handled is decided
 * once per text by CountsAsMarkup, and StripMarkup joins the pieces to give the text as it is
 * measured.
 */
#include "pages/markup.h"

#include <algorithm>

namespace lexivane {

std::string_view OpeningTag(ScriptKind kind) { return kind == ScriptKind::Sub ? "<sub>" : "<sup>"; }

std::string_view ClosingTag(ScriptKind kind) {
  return kind == ScriptKind::Sub ? "</sub>" : "</sup>";
}

bool CountsAsMarkup(std::string_view text, ScriptKind kind) {
  const std::size_t first = text.find(OpeningTag(kind));
  // Example: "H<sub>2" counts as subscript markup, "<sub>2" does not, because its tag starts at 0.
  return first != std::string_view::npos && first >= 1;
}

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The next opening tag at or after `from` among the kinds handled.
std::size_t NextOpening(std::string_view text, std::size_t from, bool sub, bool sup,
                        ScriptKind& kind) {
  const std::size_t atSub = sub ? text.find(OpeningTag(ScriptKind::Sub), from) : kNone;
  const std::size_t atSup = sup ? text.find(OpeningTag(ScriptKind::Sup), from) : kNone;
  // With neither kind found both positions are npos, so the minimum ends the walk's loop.
  kind = atSup < atSub ? ScriptKind::Sup : ScriptKind::Sub;
  return std::min(atSub, atSup);
}

}  // namespace

MarkupWalk WalkMarkup(std::string_view text) {
  const bool sub = CountsAsMarkup(text, ScriptKind::Sub);
  const bool sup = CountsAsMarkup(text, ScriptKind::Sup);
  MarkupWalk walk;
  std::size_t pos = 0;
  ScriptKind kind = ScriptKind::Sub;
  for (std::size_t at = NextOpening(text, pos, sub, sup, kind); at != kNone;
       at = NextOpening(text, pos, sub, sup, kind)) {
    MarkupStep step{std::string(text.substr(pos, at - pos)), kind, std::nullopt, 0};
    pos = at + OpeningTag(kind).size();
    const std::size_t close = text.find(ClosingTag(kind), pos);
    // For "H<sub>2</sub>O" this gives one step with before "H", script "2" and end 13, and the
    // tail "O". An empty pair leaves pos just past the opening tag, so its closing tag becomes
    // text.
    if (close != kNone && close > pos) {
      step.script = std::string(text.substr(pos, close - pos));
      pos = close + ClosingTag(kind).size();
    }
    step.end = pos;
    walk.steps.push_back(std::move(step));
  }
  walk.tail = std::string(text.substr(pos));
  return walk;
}

// Examples: "H<sub>2</sub>O" gives "H2O"; an unclosed "A<sup>x" gives "Ax".
std::string StripMarkup(std::string_view text) {
  const MarkupWalk walk = WalkMarkup(text);
  std::string plain;
  for (const MarkupStep& step : walk.steps) {
    plain += step.before;
    if (step.script) plain += *step.script;
  }
  return plain + walk.tail;
}

}  // namespace lexivane
