#include "platform/file_io.h"

#include "platform/errors.h"
#include "platform/text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

namespace lexivane {
namespace fs = std::filesystem;

namespace {

// Closes the descriptor on every way out.
class OpenFile {
 public:
  explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Reads to the end, into a buffer sized from the file's size at the start.
bool ReadToEnd(int fd, std::size_t size_hint, std::string& bytes) {
  bytes.resize(size_hint + 1);
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) bytes.resize(2 * bytes.size());
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return true;
}

[[noreturn]] void ThrowFolderError(const std::string& path) {
  throw AppError("\"" + path + "\" is a folder, not a file");
}

std::string ReadOpenFile(const OpenFile& file, const std::string& path) {
  struct stat status {};
  if (::fstat(file.fd(), &status) == 0 && S_ISDIR(status.st_mode)) ThrowFolderError(path);
  std::string bytes;
  const auto size = status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
  if (!ReadToEnd(file.fd(), size, bytes)) throw AppError("Cannot read file \"" + path + "\"");
  return bytes;
}

}  // namespace

// Straight system calls: the readers run this for every file they load, and
// a stream costs a buffer and a copy.
std::string ReadFileBytes(const std::string& path) {
  const OpenFile file(path);
  if (file.fd() < 0) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) ThrowFolderError(path);
    throw AppError("Cannot open file \"" + path + "\"");
  }
  return ReadOpenFile(file, path);
}

std::optional<std::string> ReadFileIfPresent(const std::string& path) {
  const OpenFile file(path);
  if (file.fd() >= 0) return ReadOpenFile(file, path);
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  return ReadFileBytes(path);  // raises the error that stopped the open
}

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A file the user made read-only keeps its contents, as a write in place
// would: renaming over it would need only the folder's permission.
bool IsReadOnlyFile(const struct stat& target, const std::string& path) {
  return S_ISREG(target.st_mode) &&
         ((target.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0);
}

[[noreturn]] void ThrowWriteError(const std::string& path) {
  throw AppError("Unable to write to " + path);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// The file a symbolic link at `path` leads to, through every link on the
// way; the path itself for anything else. Renaming over the link would put
// a plain file in its place and leave the file it names as it was.
std::string LinkTarget(const std::string& given) {
  std::string path = given;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    std::string target(static_cast<std::size_t>(link.st_size > 0 ? link.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) ThrowWriteError(given);
    target.resize(static_cast<std::size_t>(n));
    path = target.front() == '/' ? target : FolderOf(path) + target;
  }
  ThrowWriteError(given);  // a loop of links
}

// A new file in `folder` under a short name of its own (the target's name may
// already be as long as the file system allows), created as any editor
// creates a file: 0666 less the umask, which mkstemp's private 0600 is not.
int CreateTemporary(const std::string& folder, std::string& name) {
  static std::mt19937 names{static_cast<unsigned>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid())};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int tries = 0; tries < 100; ++tries) {
    name = folder + ".lexivane-";
    for (int i = 0; i < 8; ++i) name += kLetters[names() % (sizeof kLetters - 1)];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

// The target is looked at with plain system calls only: the settings and
// every list are saved through here.
void WriteFileAtomically(const std::string& given, const std::string& bytes) {
  const std::string path = LinkTarget(given);
  struct stat target {};
  const bool exists = ::stat(path.c_str(), &target) == 0;
  if (exists && IsReadOnlyFile(target, path)) ThrowWriteError(given);
  // A folder or a device (a link to /dev/full) is no file to replace; renaming
  // over a device would take it away from everyone.
  if (exists && !S_ISREG(target.st_mode)) ThrowWriteError(given);
  std::string temp;
  const int fd = CreateTemporary(FolderOf(path), temp);
  if (fd < 0) ThrowWriteError(given);
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // A replaced file keeps its permissions; a new one keeps those it was
  // created with, 0666 less the umask.
  if (exists) ::fchmod(fd, target.st_mode & 07777);
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    ThrowWriteError(given);
  }
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::string FindFileIgnoringCase(const std::string& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) return path;
  fs::path wanted(path);
  fs::path folder = wanted.parent_path().empty() ? fs::path(".") : wanted.parent_path();
  const std::string name = wanted.filename().string();
  std::string found;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!EqualsIgnoringCase(it->path().filename().string(), name)) continue;
    if (!found.empty()) return path;  // ambiguous: more than one match
    found = wanted.parent_path().empty() ? it->path().filename().string() : it->path().string();
  }
  return found.empty() ? path : found;
}

}  // namespace lexivane
