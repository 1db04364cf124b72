/*
 * Times reads and writes of the settings file and a round trip of one word-list record.
 * SettingsFolder makes a unique temporary folder, points SettingsDir at it, resets the globals and
 * saves a settings file there. It deletes the folder when destroyed. Each benchmark that touches
 * the file holds one for its whole run.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/globals.h"
#include "data/settings.h"
#include "data/wordlist_fields.h"
#include "platform/ini_file.h"

namespace lexivane {
namespace {

// A settings file as the program writes it, in a folder of its own.
class SettingsFolder {
 public:
  SettingsFolder() {
    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/lexivane-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    // The trailing "/" matters because the file name is appended straight to SettingsDir.
    SettingsDir = folder_ + "/";
    // InitGlobals has to run first, because saving reads instruction texts 1..40 from InstList,
    // which it sizes.
    InitGlobals();
    SaveSettings();
  }
  ~SettingsFolder() { std::filesystem::remove_all(folder_); }
  // No copies are allowed, so only one object ever removes the folder.
  SettingsFolder(const SettingsFolder&) = delete;
  SettingsFolder& operator=(const SettingsFolder&) = delete;

 private:
  std::string folder_;
};

void BM_ReadSettingsFile(benchmark::State& state) {
  const SettingsFolder folder;
  for (auto _ : state) {
    const IniFile ini(SettingsDir + kSettingsFileName);
    benchmark::DoNotOptimize(ini.ReadInteger("Preferences", "ShowTips", 0));
  }
}
BENCHMARK(BM_ReadSettingsFile);

void BM_LoadSettings(benchmark::State& state) {
  const SettingsFolder folder;
  for (auto _ : state) LoadSettings();
}
BENCHMARK(BM_LoadSettings);

// New keys written into the file read, without saving it.
void BM_WriteNewKeys(benchmark::State& state) {
  const SettingsFolder folder;
  for (auto _ : state) {
    IniFile ini(SettingsDir + kSettingsFileName);
    // Nothing calls UpdateFile, so every iteration reopens the same unchanged file and adds the
    // 200 keys anew.
    for (int k = 0; k < 200; ++k) ini.WriteInteger("General", "Key" + std::to_string(k), k);
    benchmark::DoNotOptimize(ini);
  }
}
BENCHMARK(BM_WriteNewKeys);

void BM_ReadAndFormatWordListRecord(benchmark::State& state) {
  // Exercises leading and trailing spaces, doubled quotes inside a quoted word, and a comma inside
  // the clue.
  const std::string line = "  \"say \"\"cheese\"\"\" , a word, with a comma  ";
  for (auto _ : state) {
    const WordEntry entry = ReadWordListRecord(line);
    benchmark::DoNotOptimize(FormatWordListRecord(entry.word, entry.clue));
  }
}
BENCHMARK(BM_ReadAndFormatWordListRecord);

}  // namespace
}  // namespace lexivane
