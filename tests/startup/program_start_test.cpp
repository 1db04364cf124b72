// Starts the built program as a user would, with nothing but an empty home,
// also one whose folders' names hold letters outside ASCII.

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <fstream>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ini_file.h"
#include "tests/startup/running_program.h"
#include "tests/support/temp_home.h"

namespace lexivane {
namespace {

// One section and key that a first start must leave in the settings file.
struct SettingKey {
  std::string section;
  std::string key;
};

// Each of the six entry macros of data/settings_keys.inc is defined to expand to a {section, key}
// initialiser, so a key added there is checked here without editing this list; the macros are
// undefined again right after the include.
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
  // The instruction texts follow as forty keys, padded to two digits: k = 7 gives "Inst07", and k
  // = 40 gives "Inst40", whose seven bytes plus the terminator fit key[8].
  for (int k = 1; k <= 40; ++k) {
    char key[8];
    std::snprintf(key, sizeof key, "Inst%02d", k);
    keys.push_back({"Instructions", key});
  }
  return keys;
}

std::vector<std::string> MissingKeys(const std::filesystem::path& file) {
  std::vector<std::string> missing;
  // A file that is not there yet reports one entry, so a caller waiting for an empty list keeps
  // waiting.
  if (!std::filesystem::exists(file)) return {"the whole file"};
  const IniFile ini(file.string());
  // The default starts with a control byte, so a key written with an empty value still counts as
  // present.
  const std::string absent = "\x01" "absent";
  for (const SettingKey& k : EverySettingKey())
    if (ini.ReadString(k.section, k.key, absent) == absent)
      missing.push_back(k.section + "/" + k.key);
  return missing;
}

using test::RunningProgram;

// Where one start finds its folders: the environment it is given, and the
// settings file and documents folder it must use.
struct StartFolders {
  // Starts from this process's environment; each maker below inserts or removes only the variables
  // it sets apart.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  std::filesystem::path settings;
  std::filesystem::path documents;
};

// The temp home with the environment left as this process has it.
StartFolders TheTestsOwnHome() {
  StartFolders folders;
  folders.settings = test::TempHome() / ".config/Quenfar/QUENFAR.INI";
  folders.documents = test::TempHome() / "Documents/Quenfar";
  return folders;
}

// Waits until every key is in the file, the program stops, or the default patience runs out, then
// checks each outcome on its own so a failure says which one.
void ExpectAStartThatWritesEverySettingAndKeepsRunning(const StartFolders& folders) {
  RunningProgram program(folders.environment);
  ASSERT_TRUE(program.Process().waitForStarted(30000))
      << program.Process().errorString().toStdString();
  std::vector<std::string> missing;
  program.RunsUntil([&] {
    missing = MissingKeys(folders.settings);
    return missing.empty();
  });
  // The streamed message is built only when the check fails, so front() is read only from a
  // non-empty list.
  EXPECT_TRUE(missing.empty()) << "first missing: " << missing.front();
  EXPECT_EQ(program.Process().state(), QProcess::Running)
      << "the program ended early: " << program.Process().readAll().toStdString();
  EXPECT_TRUE(std::filesystem::is_directory(folders.documents));
}

TEST(ProgramStartTest, WritesEverySettingBackAtStartAndKeepsRunning) {
  ExpectAStartThatWritesEverySettingAndKeepsRunning(TheTestsOwnHome());
}

// Folders named as teachers' folders are: the home alone, or the settings
// and documents folders set apart from it.
StartFolders HomeNamedLukasz() {
  // The home's name holds a non-ASCII letter, and both XDG variables are removed so the expected
  // folders lie under HOME alone.
  const std::filesystem::path home = test::TempHome() / "łukasz";
  StartFolders folders;
  folders.environment.insert("HOME", QString::fromUtf8(home.string()));
  folders.environment.remove("XDG_CONFIG_HOME");
  folders.environment.remove("XDG_DOCUMENTS_DIR");
  folders.settings = home / ".config/Quenfar/QUENFAR.INI";
  folders.documents = home / "Documents/Quenfar";
  return folders;
}

StartFolders ConfigAndDocumentsNamedApart() {
  const std::filesystem::path home = test::TempHome() / "josé";
  // The config folder's name holds Japanese letters and an apostrophe; the user-dirs.dirs written
  // there names a Cyrillic documents folder under $HOME, which is where the test expects the
  // documents folder.
  const std::filesystem::path config = test::TempHome() / "日本" / "Tom's settings";
  std::filesystem::create_directories(config);
  std::ofstream(config / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n";
  StartFolders folders;
  folders.environment.insert("HOME", QString::fromUtf8(home.string()));
  folders.environment.insert("XDG_CONFIG_HOME", QString::fromUtf8(config.string()));
  folders.environment.remove("XDG_DOCUMENTS_DIR");
  folders.settings = config / "Quenfar/QUENFAR.INI";
  folders.documents = home / "Документы/Quenfar";
  return folders;
}

struct NamedFolders {
  const char* name;
  StartFolders (*make)();
};

// Shows the parameter in failure output by its name rather than as the bytes of the struct.
void PrintTo(const NamedFolders& folders, std::ostream* out) { *out << folders.name; }

class NamedFoldersStartTest : public ::testing::TestWithParam<NamedFolders> {};

TEST_P(NamedFoldersStartTest, StartsThereAndTheNextStartFindsItsSettings) {
  const StartFolders folders = GetParam().make();
  ExpectAStartThatWritesEverySettingAndKeepsRunning(folders);
  // A failed first start leaves no file worth editing, so the second start is skipped.
  if (::testing::Test::HasFailure()) return;

  // A value the start-up corrects shows that the next start read this file.
  IniFile edited(folders.settings.string());
  // TextLine is written as 20 and expected back as 40; UpdateFile must run before the next start
  // so that start reads the edited value.
  edited.WriteInteger("Activity", "TextLine", 20);
  edited.UpdateFile();
  RunningProgram next(folders.environment);
  ASSERT_TRUE(next.Process().waitForStarted(30000)) << next.Process().errorString().toStdString();
  EXPECT_TRUE(next.RunsUntil([&] {
    return IniFile(folders.settings.string()).ReadInteger("Activity", "TextLine", 0) == 40;
  }));
  EXPECT_EQ(next.Process().state(), QProcess::Running)
      << "the program ended early: " << next.Process().readAll().toStdString();
}

// The lambda gives each instance its readable name, such as HomeNamedLukasz.
INSTANTIATE_TEST_SUITE_P(
    Folders, NamedFoldersStartTest,
    ::testing::Values(NamedFolders{"HomeNamedLukasz", &HomeNamedLukasz},
                      NamedFolders{"ConfigAndDocumentsNamedApart", &ConfigAndDocumentsNamedApart}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexivane
