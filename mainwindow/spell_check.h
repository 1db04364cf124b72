#pragma once

#include <string>
#include <vector>

namespace lexivane {

// Checks each text in turn with the spelling dialog, asking about every
// word the dictionary does not know, and writes the corrections into the
// texts. Returns false when the user cancelled the check.
bool SpellCheckTexts(const std::vector<std::string*>& texts);

}  // namespace lexivane
