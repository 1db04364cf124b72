// Starts the built program as a user would, with nothing but an empty home.

#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ini_file.h"
#include "tests/support/temp_home.h"

namespace lexivane {
namespace {

struct SettingKey {
  std::string section;
  std::string key;
};

std::vector<SettingKey> EverySettingKey() {
  std::vector<SettingKey> keys = {
#define LX_WRITTEN(section, key) {#section, #key},
#define LX_TEACHER(section, key) {#section, #key},
#define LX_INT(section, key, default_value) {#section, #key},
#define LX_STR(section, key, default_value) {#section, #key},
#define LX_SHARED_STR(section, key, default_value) {#section, #key},
#define LX_MARGIN(section, key, default_value) {#section, #key},
#include "data/settings_keys.inc"
#undef LX_WRITTEN
#undef LX_TEACHER
#undef LX_INT
#undef LX_STR
#undef LX_SHARED_STR
#undef LX_MARGIN
  };
  for (int k = 1; k <= 40; ++k) {
    char key[8];
    std::snprintf(key, sizeof key, "Inst%02d", k);
    keys.push_back({"Instructions", key});
  }
  return keys;
}

std::vector<std::string> MissingKeys(const std::filesystem::path& file) {
  std::vector<std::string> missing;
  if (!std::filesystem::exists(file)) return {"the whole file"};
  const IniFile ini(file.string());
  const std::string absent = "\x01" "absent";
  for (const SettingKey& k : EverySettingKey())
    if (ini.ReadString(k.section, k.key, absent) == absent)
      missing.push_back(k.section + "/" + k.key);
  return missing;
}

// Ends the program however the test goes.
class RunningProgram {
 public:
  explicit RunningProgram(QProcess& process) : process_(process) {}
  ~RunningProgram() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(10000)) {
      process_.kill();
      process_.waitForFinished(10000);
    }
  }

 private:
  QProcess& process_;
};

TEST(ProgramStartTest, WritesEverySettingBackAtStartAndKeepsRunning) {
  const std::filesystem::path settings = test::TempHome() / ".config/Quenfar/QUENFAR.INI";
  QProcess program;
  program.setProgram(LEXIVANE_EXECUTABLE);
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start();
  RunningProgram ending(program);
  ASSERT_TRUE(program.waitForStarted(30000)) << program.errorString().toStdString();

  // Waits only as long as a slow machine may need to start the program.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  std::vector<std::string> missing = MissingKeys(settings);
  while (!missing.empty() && program.state() == QProcess::Running &&
         std::chrono::steady_clock::now() < giveUp) {
    program.waitForFinished(100);
    missing = MissingKeys(settings);
  }
  EXPECT_TRUE(missing.empty()) << "first missing: " << missing.front();
  EXPECT_EQ(program.state(), QProcess::Running)
      << "the program ended early: " << program.readAll().toStdString();
  EXPECT_TRUE(std::filesystem::is_directory(test::TempHome() / "Documents/Quenfar"));
}

}  // namespace
}  // namespace lexivane
