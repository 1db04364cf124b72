#pragma once

namespace lexivane {

// Process-wide state (the shared data, settings, printer, engine grids...)
// that a second run inside one process must find as the program starts.
// Each module that keeps such state registers how it goes back, with a
// static object beside that state, so linking the state links its reset.
class StartStateReset {
 public:
  explicit StartStateReset(void (*reset)());
};

// Runs every registered reset, in registration order.
void ResetToStartState();

// For resets of state that starts as zero, empty or null; strings and lists
// give their memory back.
template <typename T>
void ResetOneToZero(T& value) {
  if constexpr (requires { value.shrink_to_fit(); })
    T().swap(value);
  else
    value = T{};
}

template <typename... T>
void ResetToZero(T&... values) {
  (ResetOneToZero(values), ...);
}

}  // namespace lexivane
