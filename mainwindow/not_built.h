#pragma once

#include "platform/errors.h"

#include <string>

namespace lexivane {

// Stands in for a command whose area is not built yet.
[[noreturn]] inline void NotBuilt(const std::string& area) {
  throw AppError(area + " is not available yet.");
}

}  // namespace lexivane
