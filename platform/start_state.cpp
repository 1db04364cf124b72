/*
 * Keeps registered resets and runs them in order.
 */
#include "platform/start_state.h"

#include <vector>

namespace lexivane {
namespace {

// Built on first use, so other files' static registrars find it.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

StartStateReset::StartStateReset(void (*reset)()) { Resets().push_back(reset); }

void ResetToStartState() {
  for (void (*reset)() : Resets()) reset();
}

}  // namespace lexivane
