#pragma once

#include <string>

namespace lexivane {

// The word around character `index` of the text: words are separated by
// blanks only, and over a blank the word is the one before it. Blanks and
// control characters at either end are dropped.
std::string WordAt(const std::string& text, int index);

}  // namespace lexivane
