#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace lexivane {

// Checks each text in turn with the spelling dialog, asking about every
// word the dictionary does not know, and writes the corrections into the
// texts. Returns false when the user cancelled the check.
bool SpellCheckTexts(const std::vector<std::string*>& texts);
// The same; `showing` is told the index of the text before a question
// about one of its words, so its place can be shown.
bool SpellCheckTexts(const std::vector<std::string*>& texts,
                     const std::function<void(std::size_t)>& showing);

}  // namespace lexivane
