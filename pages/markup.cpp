#include "pages/markup.h"

namespace lexivane {

std::string_view OpeningTag(ScriptKind kind) { return kind == ScriptKind::Sub ? "<sub>" : "<sup>"; }

std::string_view ClosingTag(ScriptKind kind) {
  return kind == ScriptKind::Sub ? "</sub>" : "</sup>";
}

bool CountsAsMarkup(std::string_view text, ScriptKind kind) {
  const std::size_t first = text.find(OpeningTag(kind));
  return first != std::string_view::npos && first >= 1;
}

ScriptWalk WalkScript(std::string_view text, ScriptKind kind) {
  const std::string_view open = OpeningTag(kind);
  const std::string_view close = ClosingTag(kind);
  ScriptWalk walk;
  std::string_view rest = text;
  for (std::size_t at = rest.find(open); at != std::string_view::npos; at = rest.find(open)) {
    ScriptStep step{std::string(rest.substr(0, at)), std::nullopt};
    rest.remove_prefix(at + open.size());
    const std::size_t end = rest.find(close);
    if (end != std::string_view::npos && end >= 1) {
      step.script = std::string(rest.substr(0, end));
      rest.remove_prefix(end + close.size());
    }
    walk.steps.push_back(std::move(step));
  }
  walk.tail = std::string(rest);
  return walk;
}

namespace {

std::string StripKind(std::string_view text, ScriptKind kind) {
  if (!CountsAsMarkup(text, kind)) return std::string(text);
  const ScriptWalk walk = WalkScript(text, kind);
  std::string plain;
  for (const ScriptStep& step : walk.steps) {
    plain += step.before;
    if (step.script) plain += *step.script;
  }
  return plain + walk.tail;
}

}  // namespace

std::string StripMarkup(std::string_view text) {
  return StripKind(StripKind(text, ScriptKind::Sub), ScriptKind::Sup);
}

}  // namespace lexivane
