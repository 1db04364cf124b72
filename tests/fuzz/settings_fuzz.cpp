// Reads any bytes as the settings file: first through the INI class, then
// with LoadSettings. What a load takes in must come back unchanged from a
// save and a second load.
#include "data/globals.h"
#include "data/settings.h"
#include "platform/ini_file.h"
#include "tests/fuzz/fuzz_support.h"

#include <vector>

namespace lexivane {
namespace {

// Every value the settings load fills, in key order.
struct Settings {
  std::vector<int> ints;
  std::vector<std::string> strings;
  std::vector<float> margins;
  bool operator==(const Settings&) const = default;
};

Settings Current() {
  Settings s;
  // Room for every key at once: this runs twice for every input.
  s.ints.reserve(128);
  s.strings.reserve(64);
  s.margins.reserve(8);
#define LX_WRITTEN(section, key)
#define LX_TEACHER(section, key) s.strings.push_back(TeacherNameText);
#define LX_INT(section, key, default_value) s.ints.push_back(key);
#define LX_STR(section, key, default_value) s.strings.push_back(key);
#define LX_SHARED_STR(section, key, default_value) s.strings.push_back(key);
#define LX_MARGIN(section, key, default_value) s.margins.push_back(key);
#include "data/settings_keys.inc"
#undef LX_WRITTEN
#undef LX_TEACHER
#undef LX_INT
#undef LX_STR
#undef LX_SHARED_STR
#undef LX_MARGIN
  s.strings.insert(s.strings.end(), InstList.begin() + 1, InstList.end());
  return s;
}

// The class alone: reads stay within their limits, and a value written
// reads back as written, in an existing section and in a new one.
void CheckIniClass(const std::string& path) {
  IniFile ini(path);
  for (const char* section : {"Preferences", "Heading", "Instructions"}) {
    for (const char* key : {"TopLeft", "ShowTips", "Inst01"}) {
      FUZZ_CHECK(ini.ReadString(section, key, "").size() <= IniFile::kMaxValueLength);
      ini.ReadInteger(section, key, 0);
    }
  }
  const std::string value = ini.ReadString("Heading", "TopLeft", "");
  ini.WriteString("Heading", "TopLeft", value);
  FUZZ_CHECK(ini.ReadString("Heading", "TopLeft", "") == value);
  ini.WriteInteger("Fuzz New Section", "Number", -12345);
  FUZZ_CHECK(ini.ReadInteger("Fuzz New Section", "Number", 0) == -12345);
}

}  // namespace
}  // namespace lexivane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lexivane;
  const fuzz::RunScope run;
  const std::string path = fuzz::WriteInput(kSettingsFileName, data, size);
  SettingsDir = path.substr(0, path.size() - std::string(kSettingsFileName).size());
  CheckIniClass(path);

  LoadSettings();
  FUZZ_CHECK(InstList.size() == 41);
  // Without "Remember Last Screen Location" a save writes the window's
  // default numbers, whatever the file held.
  if (FormLocation == 0) MFTop = 10, MFLeft = 10, MFHeight = 580, MFWidth = 795;
  const Settings loaded = Current();
  SaveSettings();
  LoadSettings();
  FUZZ_CHECK(Current() == loaded);
  return 0;
}
