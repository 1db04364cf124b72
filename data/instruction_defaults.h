#pragma once

#include <string>

namespace lexivane {

// The default text of the setting "Inst01".."Inst40" (k = 1..40).
const char* InstructionDefault(int k);

// The settings key of instruction text k: "Inst" and k in two digits.
std::string InstructionKey(int k);

}  // namespace lexivane
