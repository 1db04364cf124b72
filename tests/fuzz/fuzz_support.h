#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lexivane::fuzz {

// Stops the run so that libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition)                                          \
  do {                                                                 \
    if (!(condition)) ::lexivane::fuzz::Fail(#condition, __LINE__);    \
  } while (false)

[[noreturn]] void Fail(const char* condition, int line);

// Puts every global a reader touches back to its start value, points the
// word list folder at a private temporary folder and silences messages.
void ResetGlobals();

// Writes the input as a file of that name in the temporary folder and
// returns its full path.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);

// WLWordList / WLClueList are parallel, and the count matches them.
void CheckLoadedListShape();

}  // namespace lexivane::fuzz
