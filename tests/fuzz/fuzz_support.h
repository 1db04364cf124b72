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

// One run: starts by putting the program's state back to its start values,
// pointing the word list folder at a private temporary folder and silencing
// messages; ends by giving back what the run's state holds, so libFuzzer's
// malloc and free counts only differ when the reader itself leaks.
class RunScope {
 public:
  RunScope();
  ~RunScope();
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;
};

// Writes the input as a file of that name in the temporary folder and
// returns its full path.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);

// WLWordList / WLClueList are parallel, and the count matches them.
void CheckLoadedListShape();

}  // namespace lexivane::fuzz
