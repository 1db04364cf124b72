#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace lexivane::test {

// Sets the process's umask for the scope, so a test of new files' modes
// does not depend on the umask it was started with.
class UmaskScope {
 public:
  explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskScope() { ::umask(old_); }
  UmaskScope(const UmaskScope&) = delete;
  UmaskScope& operator=(const UmaskScope&) = delete;

 private:
  mode_t old_;
};

// A file's permissions as they are written, "0644".
inline std::string OctalMode(const std::filesystem::path& file) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o",
                static_cast<unsigned>(std::filesystem::status(file).permissions()) & 07777u);
  return text;
}

}  // namespace lexivane::test
