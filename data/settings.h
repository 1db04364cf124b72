#pragma once

#include <string>

#include "data/globals.h"

// One global variable per key of the settings file "QUENFAR.INI", named
// after its key; the margins hold inches. "TeacherName" lives in
// TeacherNameText (data/globals.h), the instruction texts in InstList.
// The path keys ("WLDrive", "WLName1", "WLName2", "WordListExt",
// "LastListFolder") are stored as the file system's UTF-8 bytes, every other
// text as Windows-1252.
namespace lexivane {

#define LX_WRITTEN(section, key)
#define LX_TEACHER(section, key)
#define LX_INT(section, key, default_value) extern int key;
#define LX_STR(section, key, default_value) extern std::string key;
#define LX_SHARED_STR(section, key, default_value)
#define LX_MARGIN(section, key, default_value) extern float key;
#include "data/settings_keys.inc"
#undef LX_WRITTEN
#undef LX_TEACHER
#undef LX_INT
#undef LX_STR
#undef LX_SHARED_STR
#undef LX_MARGIN

constexpr const char* kSettingsFileName = "QUENFAR.INI";
extern const char* const kCopyrightNotice;  // Windows-1252 text

// Reads every setting from SettingsDir + "QUENFAR.INI", falling back to its
// default, then corrects the values the rest of the program relies on.
void LoadSettings();

// Corrects the start cells, then writes, over the file as it stands now,
// every key whose value this run changed since it loaded or last saved it,
// and every key the file lacks: another window of the program may share the
// file, and what it saved meanwhile stays. Raises
// "Unable to write to <path>" and leaves the old file whole on failure.
void SaveSettings();

}  // namespace lexivane
