/*
 * A gtest base fixture for word-list tests. SetUp resets the shared globals and points the
 * settings folder and the word-list folder (WLDrive) into the temporary home. It then loads
 * settings from there and routes every message into messages_. TearDown clears the message handler
 * and the random source, so a handler that refers to this fixture does not outlive it. The helpers
 * build paths in that folder, write and read files, read fixture files and fill the loaded lists
 * directly.
 */
#pragma once

#include "data/globals.h"
#include "data/random.h"
#include "data/settings.h"
#include "platform/file_io.h"
#include "platform/messages.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lexivane::test {

// Fresh shared data with default settings, a word list folder of its own
// and every message captured instead of shown.
class WordListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGlobals();
    // SettingsDir is set before LoadSettings so the settings are read under the temporary home.
    SettingsDir = (TempHome() / ".config").string() + "/";
    LoadSettings();
    folder_ = TempHome() / "Documents";
    WLDrive = folder_.string() + "/";
    // The handler captures this, which is why TearDown must clear it before the fixture is
    // destroyed.
    SetMessageHandler([this](const std::string& text) { messages_.push_back(text); });
  }
  void TearDown() override {
    SetMessageHandler({});
    SetRandomSource({});
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  std::string WriteFile(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
    return PathOf(name);
  }

  std::string FileText(const std::string& name) const { return ReadFileBytes(PathOf(name)); }

  static std::string Fixture(const std::string& name) {
    // The LEXIVANE_FIXTURES macro gives the root that the wordlists fixture folder hangs from.
    return ReadFileBytes(std::string(LEXIVANE_FIXTURES) + "/wordlists/" + name);
  }

  // Loads a word list into the shared lists with their placeholder.
  static void LoadList(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Index 0 of both lists is an empty placeholder and real entries start at 1; WLWordCount
    // counts only those, so two entries give lists of size 3 and a count of 2.
    WLWordList.assign(1, "");
    WLClueList.assign(1, "");
    for (const auto& [word, clue] : entries) {
      WLWordList.push_back(word);
      WLClueList.push_back(clue);
    }
    WLWordCount = static_cast<int>(entries.size());
  }

  std::filesystem::path folder_;
  std::vector<std::string> messages_;
};

}  // namespace lexivane::test
