#pragma once

// Settings files and word lists for the start-up tests, in the test's own
// temporary home.

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_home.h"

namespace lexivane::test {

inline std::filesystem::path SettingsFile() {
  return TempHome() / ".config/Quenfar/QUENFAR.INI";
}
inline std::filesystem::path ListsFolder() { return TempHome() / "lists"; }

inline void WriteSettings(const std::string& preferences, const std::string& general = {}) {
  std::filesystem::create_directories(SettingsFile().parent_path());
  std::ofstream(SettingsFile(), std::ios::binary)
      << "[Preferences]\r\n" << preferences << "[General]\r\n" << general;
}

// Copies a word list of tests/fixtures/wordlists to `to`.
inline std::filesystem::path CopyFixture(const std::string& fixture,
                                         const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  fs::create_directories(to.parent_path());
  fs::copy_file(fs::path(LEXIVANE_FIXTURES) / "wordlists" / fixture, to,
                fs::copy_options::overwrite_existing);
  return to;
}

}  // namespace lexivane::test
