#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Sub- and superscript markup in clues, topics and instruction texts:
// "<sub>"..."</sub>" and "<sup>"..."</sup>", lower case only. A text counts
// as markup of a kind only when its first opening tag of that kind is not
// its first character; a tag at the very start leaves that kind plain.
namespace lexivane {

enum class ScriptKind { Sub, Sup };

std::string_view OpeningTag(ScriptKind kind);
std::string_view ClosingTag(ScriptKind kind);

bool CountsAsMarkup(std::string_view text, ScriptKind kind);

// One opening tag of a walk: the text before it and, when its closing tag
// follows after at least one character, the script segment between them.
// Without a segment (unclosed tag or empty pair) the walk stays shifted.
struct MarkupStep {
  std::string before;
  ScriptKind kind = ScriptKind::Sub;
  std::optional<std::string> script;
  std::size_t end = 0;  // where the step ends in the text
};

// The walk over the tags of the kinds the text counts as markup of, left to
// right. The tail is what follows the last tag handled; an empty pair's
// closing tag stays in the text.
struct MarkupWalk {
  std::vector<MarkupStep> steps;
  std::string tail;
};

MarkupWalk WalkMarkup(std::string_view text);

// The text as it measures and reads: the walk without its tags.
std::string StripMarkup(std::string_view text);

}  // namespace lexivane
