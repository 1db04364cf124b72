#include "tests/fuzz/fuzz_support.h"

#include "data/globals.h"
#include "data/settings.h"
#include "platform/messages.h"
#include "platform/start_state.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

// New memory is not first filled with a marker byte: the memory errors
// checked for are all still caught, and each run allocates a lot. ASAN_OPTIONS
// set by hand still overrides this.
extern "C" const char* __asan_default_options() { return "max_malloc_fill_size=0"; }

namespace lexivane::fuzz {
namespace {

std::string MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lexivane-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern + "/";
}

void RemoveFolder();

// Held by a pointer that is never freed, so the exit handler can still read it.
const std::string& Folder() {
  static const std::string* folder = [] {
    auto* made = new std::string(MakeFolder());
    std::atexit(RemoveFolder);
    return made;
  }();
  return *folder;
}

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
}

}  // namespace

void Fail(const char* condition, int line) {
  std::fprintf(stderr, "check failed at line %d: %s\n", line, condition);
  std::abort();
}

RunScope::RunScope() {
  ResetToStartState();
  InitGlobals();
  SetMessageHandler([](const std::string&) {});
  WLDrive = Folder();
  WLName1 = "list";
  WordListExt = ".wlc";
  MergeName = "list";
  AddListDir = Folder();
  AddListName = "list";
  WLModified = 0;
  ActError = 1;
  MissingClues = 0;
  PuzPlacedWords = {"", "CAT"};
  PuzPlacedClues = {"", "pet"};
}

RunScope::~RunScope() { ResetToStartState(); }

// Plain system calls: a file stream costs a buffer and its set-up on every
// run of every target.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::string path = Folder();
  path += name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) std::abort();
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno != EINTR) std::abort();
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return path;
}

void CheckLoadedListShape() {
  FUZZ_CHECK(WLWordList.size() == WLClueList.size());
  FUZZ_CHECK(WLWordCount == (WLWordList.empty() ? 0 : static_cast<int>(WLWordList.size()) - 1));
  if (!WLWordList.empty()) FUZZ_CHECK(WLWordList[0].empty() && WLClueList[0].empty());
}

}  // namespace lexivane::fuzz
