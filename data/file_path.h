#pragma once

#include <string>

namespace lexivane {

// A file path in its parts, each the file system's UTF-8 bytes.
struct FilePathParts {
  std::string folder;  // up to and with the last "/", or empty
  std::string name;    // after the last "/"
  std::string ext;     // from the name's last dot, A..Z lowered; empty without a dot
};

FilePathParts SplitFilePath(const std::string& path);

}  // namespace lexivane
