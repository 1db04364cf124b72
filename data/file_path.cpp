/*
 * Splits a path at its last "/" into folder and name, and takes the extension from the name's last
 * dot, lowered.
 */
#include "data/file_path.h"

#include "platform/text.h"

namespace lexivane {

FilePathParts SplitFilePath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  FilePathParts parts;
  parts.folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  parts.name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = parts.name.rfind('.');
  // For example, "a/b.Tar.GZ" gives folder "a/", name "b.Tar.GZ" and extension ".gz".
  if (dot != std::string::npos) parts.ext = AsciiLowerCase(parts.name.substr(dot));
  return parts;
}

}  // namespace lexivane
