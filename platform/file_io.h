#pragma once

#include <optional>
#include <string>

// Every path here is the file system's own bytes (UTF-8), used as given.
namespace lexivane {

// Reads a whole file as bytes. Raises an AppError naming the file when it
// is missing, is a folder or cannot be read.
std::string ReadFileBytes(const std::string& path);

// The same for a file that may be missing: nothing when it does not exist.
std::optional<std::string> ReadFileIfPresent(const std::string& path);

// Writes a whole file so that it is either fully replaced or left as it
// was: the bytes go to a temporary file in the same folder, which is then
// renamed over the target. A target that is a symbolic link stays one: the
// file it leads to is the one replaced. On failure, and for a target the
// user may not write (a read-only file) or that is no plain file (a folder,
// a device), raises "Unable to write to <path>".
// A replaced file keeps its mode; a new one gets 0666 less the umask.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// The path as given when that file exists; otherwise the one file in the
// same folder whose name matches ignoring case; otherwise the path as given.
std::string FindFileIgnoringCase(const std::string& path);

bool FileExists(const std::string& path);

}  // namespace lexivane
