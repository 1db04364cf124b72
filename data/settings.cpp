#include "data/settings.h"

#include "data/instruction_defaults.h"
#include "platform/ini_file.h"
#include "platform/start_state.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

namespace lexivane {
namespace {

// Divided exactly first, so the stored inches are the nearest to the file's
// value; an int made single precision first would already lose digits.
constexpr float HundredthsToInches(int hundredths) {
  return static_cast<float>(hundredths / 100.0);
}

}  // namespace

#define LX_WRITTEN(section, key)
#define LX_TEACHER(section, key)
#define LX_INT(section, key, default_value) int key = default_value;
#define LX_STR(section, key, default_value) std::string key = default_value;
#define LX_SHARED_STR(section, key, default_value)
#define LX_MARGIN(section, key, default_value) float key = HundredthsToInches(default_value);
#include "data/settings_keys.inc"
#undef LX_WRITTEN
#undef LX_TEACHER
#undef LX_INT
#undef LX_STR
#undef LX_SHARED_STR
#undef LX_MARGIN

const char* const kCopyrightNotice = "Copyright \xA9 2026 The Lexivane developers";

namespace {

enum class Kind { Written, Teacher, Int, Str, Margin };

struct Entry {
  const char* section;
  const char* key;
  Kind kind;
  int* int_var = nullptr;
  std::string* str_var = nullptr;
  float* margin_var = nullptr;
  int int_default = 0;
  const char* str_default = "";
};

const std::vector<Entry>& Table() {
  static const std::vector<Entry> table = {
#define LX_WRITTEN(section, key) {#section, #key, Kind::Written},
#define LX_TEACHER(section, key) {#section, #key, Kind::Teacher, nullptr, &TeacherNameText},
#define LX_INT(section, key, default_value) \
  {#section, #key, Kind::Int, &key, nullptr, nullptr, default_value},
#define LX_STR(section, key, default_value) \
  {#section, #key, Kind::Str, nullptr, &key, nullptr, 0, default_value},
#define LX_SHARED_STR(section, key, default_value) LX_STR(section, key, default_value)
#define LX_MARGIN(section, key, default_value) \
  {#section, #key, Kind::Margin, nullptr, nullptr, &key, default_value},
#include "data/settings_keys.inc"
#undef LX_WRITTEN
#undef LX_TEACHER
#undef LX_INT
#undef LX_STR
#undef LX_SHARED_STR
#undef LX_MARGIN
  };
  return table;
}

constexpr const char* kInstructions = "Instructions";

std::string SettingsPath() { return SettingsDir + kSettingsFileName; }

void CorrectStartCells() {
  if (WSStartCol > WSTotalCols) WSStartCol = 1;
  if (WSStartRow > WSTotalRows) WSStartRow = 1;
  if (CWPStartCol > CWPTotalCols) CWPStartCol = 1;
  if (CWPStartRow > CWPTotalRows) CWPStartRow = 1;
}

void CorrectLoadedValues() {
  if (MagicSize < 3 || MagicSize > 5) MagicSize = 3;
  if (CWPClueCol > 4) CWPClueCol = 4;
  CorrectStartCells();
  if (TextLine < 40) TextLine = 40;
  if (TextLine > 120) TextLine = 120;
  for (int* size : {&WLFontSize, &WSFontSize, &CWPFontSize, &WSCFontSize, &CWCFontSize,
                    &BingoFontSize, &FlashFontSize, &MagicFontSize, &MatchFontSize,
                    &MultFontSize, &ActFontSize, &SudFontSize})
    if (*size < 8) *size = 12;
  if (PrnReview == 1) PrnCheck = 0;
  if (FLastAct == 0) FLastAct = 20;
  GraphicExt = ".BMP";
}

// Values an edited file can hold that the corrections above let through but
// that would index the grid or a table out of range.
void BringIntoRange() {
  CWPTotalCols = std::clamp(CWPTotalCols, 3, 36);
  CWPTotalRows = std::clamp(CWPTotalRows, 3, 20);
  if (CWPStartCol < 1 || CWPStartCol > CWPTotalCols) CWPStartCol = 1;
  if (CWPStartRow < 1 || CWPStartRow > CWPTotalRows) CWPStartRow = 1;
  CWPClueCol = std::max(CWPClueCol, 1);
  SudLevel = std::clamp(SudLevel, 1, 4);
  WhichForm = std::clamp(WhichForm, 1, 3);
  CWPShading = std::clamp(CWPShading, 0, 10);
  HintPause = std::clamp(HintPause, 0, 100);
  if (FLastAct < 17 || FLastAct > 21) FLastAct = 20;
}

int MarginToHundredths(float inches) {
  double hundredths = std::nearbyint(static_cast<double>(inches) * 100.0);  // halves to even
  return static_cast<int>(std::clamp(hundredths, double{INT_MIN}, double{INT_MAX}));
}

int WindowNumber(const Entry& e) {
  // Without "Remember Last Screen Location" the window numbers are the defaults.
  if (FormLocation == 0 &&
      (e.int_var == &MFTop || e.int_var == &MFLeft || e.int_var == &MFHeight ||
       e.int_var == &MFWidth))
    return e.int_default;
  return *e.int_var;
}

std::string WrittenOnlyText(const Entry& e) {
  const std::string_view key = e.key;
  if (key == "ProgName") return ProductTitle;
  if (key == "Copyright") return kCopyrightNotice;
  if (key == "Version") return VersionText;
  return "0";  // "Build"
}

std::string TextOf(const Entry& e) {
  switch (e.kind) {
    case Kind::Written: return WrittenOnlyText(e);
    case Kind::Teacher:
    case Kind::Str: return *e.str_var;
    case Kind::Int: return std::to_string(WindowNumber(e));
    case Kind::Margin: return std::to_string(MarginToHundredths(*e.margin_var));
  }
  return {};
}

// One key of the file with the text a save writes for it now.
struct KeyText {
  const char* section;
  std::string key;
  std::string text;
  bool always;  // written on every save, whatever the file holds
};

// Every key in file order, the instruction texts last.
std::vector<KeyText> TextsToWrite() {
  std::vector<KeyText> texts;
  texts.reserve(Table().size() + 40);
  for (const Entry& e : Table())
    texts.push_back({e.section, e.key, TextOf(e), e.kind == Kind::Written});
  for (int k = 1; k <= 40; ++k)
    texts.push_back(
        {kInstructions, InstructionKey(k), InstList.at(static_cast<std::size_t>(k)), false});
  return texts;
}

// For each key of TextsToWrite, the text this run last read from the file or
// wrote to it; empty before the first load. Another window may save the same
// file: a save writes only what this run changed since, and keys missing
// from the file, so what the other window saved stays.
std::vector<std::string> KnownTexts;

bool ChangedHere(const KeyText& now, std::size_t i) {
  return now.always || i >= KnownTexts.size() || KnownTexts[i] != now.text;
}

// An integer setting's value from the text the file holds, as
// IniFile::ReadInteger reads it.
int IntegerOr(const std::optional<std::string>& held, int default_value) {
  int value = default_value;
  return held && ParseIniInteger(*held, value) ? value : default_value;
}

// The keys that together name the last list; written apart, two windows
// could leave one window's folder beside the other's name.
bool OfTheLastList(std::size_t i) {
  if (i >= Table().size()) return false;
  const std::string* var = Table()[i].str_var;
  return var == &LastListFolder || var == &WLName1 || var == &WordListExt;
}

bool LastListChangedHere(const std::vector<KeyText>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (OfTheLastList(i) && ChangedHere(texts[i], i)) return true;
  return false;
}

// Every setting as before any file is read.
void ResetSettings() {
  for (const Entry& e : Table()) {
    switch (e.kind) {
      case Kind::Written: break;
      case Kind::Teacher: *e.str_var = ""; break;
      case Kind::Int: *e.int_var = e.int_default; break;
      case Kind::Str: *e.str_var = e.str_default; break;
      case Kind::Margin: *e.margin_var = HundredthsToInches(e.int_default); break;
    }
  }
  KnownTexts.clear();
}

const StartStateReset kResetSettings(ResetSettings);

}  // namespace

void LoadSettings() {
  const IniFile ini(SettingsPath());
  // Beside each value, what the file holds for it, before the corrections:
  // a corrected value is one this run changed. A missing key holds its
  // default.
  KnownTexts.clear();
  std::optional<std::size_t> lastListFolderMissing;
  for (const Entry& e : Table()) {
    std::optional<std::string> held;
    if (e.kind != Kind::Written) held = ini.ReadValue(e.section, e.key);
    switch (e.kind) {
      case Kind::Written: break;
      case Kind::Teacher:
      case Kind::Str: *e.str_var = held.value_or(e.str_default); break;
      case Kind::Int: *e.int_var = IntegerOr(held, e.int_default); break;
      case Kind::Margin:
        *e.margin_var = HundredthsToInches(IntegerOr(held, e.int_default));
        break;
    }
    if (e.str_var == &LastListFolder && !held) lastListFolderMissing = KnownTexts.size();
    KnownTexts.push_back(held ? std::move(*held) : TextOf(e));
  }
  // Before the last list kept a folder of its own, it was in the word list
  // folder: a file without the key finds it there.
  if (lastListFolderMissing) {
    LastListFolder = WLDrive;
    KnownTexts[*lastListFolderMissing] = LastListFolder;
  }
  for (int k = 1; k <= 40; ++k) {
    std::string& text = InstList.at(static_cast<std::size_t>(k));
    std::optional<std::string> held = ini.ReadValue(kInstructions, InstructionKey(k));
    text = held.value_or(InstructionDefault(k));
    KnownTexts.push_back(text);
  }
  CorrectLoadedValues();
  BringIntoRange();
}

void SaveSettings() {
  GraphicExt = ".BMP";
  CorrectStartCells();
  IniFile ini(SettingsPath());  // the file as it stands now
  std::vector<KeyText> texts = TextsToWrite();
  const bool lastListChanged = LastListChangedHere(texts);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const KeyText& now = texts[i];
    if (ChangedHere(now, i) || (lastListChanged && OfTheLastList(i)) ||
        !ini.ReadValue(now.section, now.key))
      ini.WriteString(now.section, now.key, now.text);
  }
  ini.UpdateFile();
  KnownTexts.clear();
  for (KeyText& now : texts) KnownTexts.push_back(std::move(now.text));
}

}  // namespace lexivane
