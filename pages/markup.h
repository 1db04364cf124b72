#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Sub- and superscript markup in clues, topics and instruction texts:
// "<sub>"..."</sub>" and "<sup>"..."</sup>", lower case only. A text counts
// as markup of a kind only when its first opening tag is not its first
// character; a tag at the very start leaves the whole text plain.
namespace lexivane {

enum class ScriptKind { Sub, Sup };

std::string_view OpeningTag(ScriptKind kind);
std::string_view ClosingTag(ScriptKind kind);

bool CountsAsMarkup(std::string_view text, ScriptKind kind);

// One opening tag of a walk: the text before it and, when a closing tag
// follows after at least one character, the script segment between them.
// Without a segment (unclosed tag or empty pair) the walk stays shifted.
struct ScriptStep {
  std::string before;
  std::optional<std::string> script;
};

// The walk over one kind's tags, left to right. The tail is what follows
// the last tag handled; an empty pair's closing tag stays in the text.
struct ScriptWalk {
  std::vector<ScriptStep> steps;
  std::string tail;
};

ScriptWalk WalkScript(std::string_view text, ScriptKind kind);

// The text as it measures: subscript tags dropped when it counts as
// subscript markup, then superscript tags when the result counts as
// superscript markup.
std::string StripMarkup(std::string_view text);

}  // namespace lexivane
