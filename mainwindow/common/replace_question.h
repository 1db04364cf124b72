#pragma once

#include <string>

namespace lexivane {

// Asks before the file at `path` is replaced, naming it as it is on disk.
// True when it may be written: no such file exists, or the teacher said Yes.
bool MayReplaceFile(const std::string& path);

}  // namespace lexivane
