/*
 * Gives each test its own home folder. Before a test starts, a listener makes a unique folder
 * under the system temporary folder, creates config, data and documents folders inside it, and
 * points HOME and the XDG variables at them. After the test it gives write access back and deletes
 * the whole tree. The current folder is kept in one file-level path, which TempHome reads.
 */
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace lexivane::test {
namespace {

// Empty between tests; set only while a test runs in this process.
std::filesystem::path current_home;

void SetEnv(const char* name, const std::filesystem::path& value) {
  ::setenv(name, value.c_str(), 1);
}

class TempHomeListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    // mkdtemp replaces the trailing six X characters in place and creates the folder, so the
    // string must be writable and end in them.
    std::string pattern = (std::filesystem::temp_directory_path() / "lexivane-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary home");
    current_home = pattern;
    std::filesystem::create_directories(current_home / ".config");
    std::filesystem::create_directories(current_home / ".local/share");
    std::filesystem::create_directories(current_home / "Documents");
    SetEnv("HOME", current_home);
    SetEnv("XDG_CONFIG_HOME", current_home / ".config");
    SetEnv("XDG_DATA_HOME", current_home / ".local/share");
    SetEnv("XDG_CACHE_HOME", current_home / ".cache");
    SetEnv("XDG_DOCUMENTS_DIR", current_home / "Documents");
    SetEnv("XDG_RUNTIME_DIR", current_home);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    // Errors go into this code instead of being thrown, so a folder that cannot be cleaned never
    // aborts the run.
    std::error_code ignored;
    // A test may leave read-only folders behind; give write access back first.
    for (auto& entry : std::filesystem::recursive_directory_iterator(current_home, ignored))
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    std::filesystem::permissions(current_home, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(current_home, ignored);
    // Cleared so that TempHome falls back to HOME until the next test starts.
    current_home.clear();
  }
};

}  // namespace

std::filesystem::path TempHome() {
  // A death test's child runs without the listener's events but inherits
  // the parent's environment, and so its home.
  if (current_home.empty())
    if (const char* home = std::getenv("HOME")) return home;
  return current_home;
}

void InstallTempHomeListener() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new TempHomeListener);
}

}  // namespace lexivane::test
