#include "data/settings.h"

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>

namespace lexivane {
namespace {

// A settings file's text and the value one variable must hold after loading it.
struct LoadCase {
  const char* file;
  const int* variable;
  int expected;
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGlobals();
    SettingsDir = (test::TempHome() / ".config" / "Quenfar").string() + "/";
    std::filesystem::create_directories(SettingsDir);
  }
  std::string Path() const { return SettingsDir + kSettingsFileName; }
  void Load(const std::string& file_text) {
    WriteFileAtomically(Path(), file_text);
    LoadSettings();
  }
  void ExpectLoads(std::span<const LoadCase> cases) {
    for (const LoadCase& c : cases) {
      Load(c.file);
      EXPECT_EQ(*c.variable, c.expected) << c.file;
    }
  }
  // The lines of one section of the saved file, without its header.
  std::vector<std::string> SavedSection(const std::string& name) const {
    std::vector<std::string> section;
    bool inside = false;
    for (const auto& line : SplitLines(ReadFileBytes(Path()))) {
      if (!line.empty() && line[0] == '[') inside = (line == "[" + name + "]");
      else if (inside) section.push_back(line);
    }
    return section;
  }
  std::string SavedValue(const std::string& section, const std::string& key) const {
    for (const auto& line : SavedSection(section))
      if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "<missing>";
  }
};

TEST_F(SettingsTest, StartUpWithNoFileWritesEverySectionAndKeyInOrder) {
  LoadSettings();
  SaveSettings();
  std::string expected = ReadFileBytes(LEXIVANE_FIXTURES "/settings/startup_without_instructions.ini");
  expected += "[Instructions]\r\n";
  for (int k = 1; k <= 40; ++k) {
    char key[8];
    std::snprintf(key, sizeof key, "Inst%02d", k);
    expected += std::string(key) + "=" + InstList.at(static_cast<std::size_t>(k)) + "\r\n";
  }
  EXPECT_EQ(ReadFileBytes(Path()), expected);

  EXPECT_EQ(SavedValue("Instructions", "Inst32"), "Clues listed below can help you find the words.");
  EXPECT_EQ(SavedValue("Instructions", "Inst33"),
            "The first letters of the included words are listed below.");
  EXPECT_EQ(SavedValue("Instructions", "Inst34"), "Words listed below are included in the maze.");
  EXPECT_EQ(SavedValue("Instructions", "Inst37"), "Across");
  EXPECT_EQ(SavedValue("Instructions", "Inst38"), "Down");
  for (const char* empty : {"Inst22", "Inst26", "Inst31", "Inst39"})
    EXPECT_EQ(SavedValue("Instructions", empty), "") << empty;
  EXPECT_EQ(SavedValue("Instructions", "Inst40"),
            "Complete the grid so every row, column, and 3x3 minigrid contains every digit from 1 "
            "to 9 inclusively");
}

TEST_F(SettingsTest, LoadCorrectsTheValuesTheProgramRelyOn) {
  const LoadCase cases[] = {
      {"[Activity]\r\nTextLine=20\r\n", &TextLine, 40},
      {"[Activity]\r\nTextLine=500\r\n", &TextLine, 120},
      {"[Activity]\r\nTextLine=80\r\n", &TextLine, 80},
      {"[Activity]\r\nMagicSize=2\r\n", &MagicSize, 3},
      {"[Activity]\r\nMagicSize=6\r\n", &MagicSize, 3},
      {"[Activity]\r\nMagicSize=5\r\n", &MagicSize, 5},
      {"[Activity]\r\nCWPClueCol=7\r\n", &CWPClueCol, 4},
      {"[Activity]\r\nCWPTotalCols=20\r\nCWPStartCol=25\r\n", &CWPStartCol, 1},
      {"[Activity]\r\nCWPTotalCols=20\r\nCWPStartCol=20\r\n", &CWPStartCol, 20},
      {"[Activity]\r\nCWPTotalRows=10\r\nCWPStartRow=11\r\n", &CWPStartRow, 1},
      {"[Activity]\r\nWSTotalCols=5\r\nWSStartCol=6\r\n", &WSStartCol, 1},
      {"[Activity]\r\nWSTotalCols=5\r\nWSStartCol=6\r\n", &WSTotalCols, 5},
      {"[General]\r\nWLFontSize=6\r\n", &WLFontSize, 12},
      {"[General]\r\nWLFontSize=8\r\n", &WLFontSize, 8},
      {"[General]\r\nWLFontSize=40\r\n", &WLFontSize, 40},
      {"[Activity]\r\nSudFontSize=-3\r\n", &SudFontSize, 12},
      {"[Printer]\r\nPrnReview=1\r\nPrnCheck=1\r\n", &PrnCheck, 0},
      {"[Printer]\r\nPrnReview=0\r\nPrnCheck=1\r\n", &PrnCheck, 1},
      {"[General]\r\nFLastAct=0\r\n", &FLastAct, 20},
      {"[General]\r\nFLastAct=18\r\n", &FLastAct, 18},
      {"[Preferences]\r\nShowTips=yes\r\n", &ShowTips, 1},
      {"[Preferences]\r\nShowTips=0x0\r\n", &ShowTips, 0},
      {"[preferences]\r\nshowtips = \"0\"\r\n", &ShowTips, 0},
  };
  ExpectLoads(cases);
}

TEST_F(SettingsTest, ValuesThatWouldIndexOutOfRangeAreBroughtIntoRange) {
  const LoadCase cases[] = {
      {"[Activity]\r\nCWPTotalCols=50\r\n", &CWPTotalCols, 36},
      {"[Activity]\r\nCWPTotalCols=0\r\n", &CWPTotalCols, 3},
      {"[Activity]\r\nCWPTotalRows=99\r\n", &CWPTotalRows, 20},
      {"[Activity]\r\nCWPTotalCols=50\r\nCWPStartCol=40\r\n", &CWPStartCol, 1},
      {"[Activity]\r\nCWPStartRow=-4\r\n", &CWPStartRow, 1},
      {"[Activity]\r\nCWPClueCol=0\r\n", &CWPClueCol, 1},
      {"[Activity]\r\nCWPClueCol=-2\r\n", &CWPClueCol, 1},
      {"[Activity]\r\nSudLevel=9\r\n", &SudLevel, 4},
      {"[Activity]\r\nSudLevel=0\r\n", &SudLevel, 1},
      {"[Activity]\r\nWhichForm=7\r\n", &WhichForm, 3},
      {"[Activity]\r\nWhichForm=0\r\n", &WhichForm, 1},
      {"[Activity]\r\nCWPShading=11\r\n", &CWPShading, 10},
      {"[Activity]\r\nCWPShading=-1\r\n", &CWPShading, 0},
      {"[General]\r\nHintPause=2000000000\r\n", &HintPause, 100},
      {"[General]\r\nHintPause=-5\r\n", &HintPause, 0},
      {"[General]\r\nFLastAct=5\r\n", &FLastAct, 20},
      {"[General]\r\nFLastAct=22\r\n", &FLastAct, 20},
      {"[General]\r\nFLastAct=21\r\n", &FLastAct, 21},
  };
  ExpectLoads(cases);
}

TEST_F(SettingsTest, StringsAreTrimmedUnquotedAndGraphicExtIsFixed) {
  Load("[Heading]\r\nTopLeft=  History  \r\nTopRight=\" Name: \"\r\n"
       "[General]\r\nGraphicExt=.PNG\r\n[Preferences]\r\nTeacherName=Ms. Ortiz\r\n");
  EXPECT_EQ(TopLeft, "History");
  EXPECT_EQ(TopRight, " Name: ");
  EXPECT_EQ(GraphicExt, ".BMP");
  EXPECT_EQ(TeacherNameText, "Ms. Ortiz");
  SaveSettings();
  EXPECT_EQ(SavedValue("General", "GraphicExt"), ".BMP");
}

TEST_F(SettingsTest, MarginsAreHundredthsInTheFileAndInchesInMemory) {
  Load("[Printer]\r\nTopMargin=75\r\n");
  EXPECT_FLOAT_EQ(TopMargin, 0.75f);
  EXPECT_FLOAT_EQ(Gutter, 0.20f);
  TopMargin = 0.125f;
  BottomMargin = 0.135f;
  LeftMargin = 0.375f;
  SaveSettings();
  EXPECT_EQ(SavedValue("Printer", "TopMargin"), "12");
  EXPECT_EQ(SavedValue("Printer", "BottomMargin"), "14");
  EXPECT_EQ(SavedValue("Printer", "LeftMargin"), "38");
  EXPECT_EQ(SavedValue("Printer", "Gutter"), "20");
}

// The whole hundredths are divided exactly and only then made single
// precision: a large stored value keeps its nearest inches.
TEST_F(SettingsTest, LargeMarginsAreDividedBeforeTheyAreStored) {
  const struct {
    const char* file_value;
    float inches;
  } cases[] = {{"2147396539", 21473966.0f}, {"-2147396539", -21473966.0f}, {"75", 0.75f}};
  for (const auto& c : cases) {
    Load(std::string("[Printer]\r\nGutter=") + c.file_value + "\r\n");
    EXPECT_EQ(Gutter, c.inches) << c.file_value;
  }
}

TEST_F(SettingsTest, WindowNumbersAreFixedUnlessTheLocationIsRemembered) {
  LoadSettings();
  MFTop = 200, MFLeft = 300, MFHeight = 700, MFWidth = 900;
  SaveSettings();
  EXPECT_EQ(SavedValue("Preferences", "MFTop"), "10");
  EXPECT_EQ(SavedValue("Preferences", "MFWidth"), "795");
  FormLocation = 1;
  SaveSettings();
  EXPECT_EQ(SavedValue("Preferences", "MFTop"), "200");
  EXPECT_EQ(SavedValue("Preferences", "MFLeft"), "300");
  EXPECT_EQ(SavedValue("Preferences", "MFHeight"), "700");
  EXPECT_EQ(SavedValue("Preferences", "MFWidth"), "900");
}

TEST_F(SettingsTest, WrittenOnlyKeysAreRewrittenAndUnknownKeysSurvive) {
  Load("[Preferences]\r\nBuild=77\r\nVersion=1.0\r\nMyOwnKey=keep me\r\n"
       "[Private]\r\nA=1\r\n"
       "[Activity]\r\ncwptotalcols=30\r\n");
  SaveSettings();
  SaveSettings();
  EXPECT_EQ(SavedValue("Preferences", "Build"), "0");
  EXPECT_EQ(SavedValue("Preferences", "Version"), "9.00");
  EXPECT_EQ(SavedValue("Preferences", "MyOwnKey"), "keep me");
  EXPECT_EQ(SavedValue("Private", "A"), "1");
  // The key stays where it stood, the first line of its section, and keeps
  // its spelling.
  EXPECT_EQ(SavedSection("Activity").front(), "cwptotalcols=30");
}

// An editor may save the file with a UTF-8 byte-order mark before its first
// section: every value is read as from the file without it, and a save
// writes the file without it, one section of each name.
TEST_F(SettingsTest, AFileWithAByteOrderMarkLoadsAndSavesAsWithoutIt) {
  LoadSettings();
  TeacherNameText = "Mrs Byte";
  ShowTips = 0;
  FormLocation = 1;
  MFTop = 123;
  TopLeft = "History";
  SaveSettings();
  const std::string plain = ReadFileBytes(Path());
  const std::string marked = "\xEF\xBB\xBF" + plain;
  // What a load leaves in memory, every key of it, as a save into no file
  // writes it.
  const auto loaded = [&](const std::string& file) {
    Load(file);
    std::filesystem::remove(Path());
    SaveSettings();
    return ReadFileBytes(Path());
  };
  EXPECT_EQ(loaded(marked), loaded(plain));

  Load(marked);
  EXPECT_EQ(TeacherNameText, "Mrs Byte");
  EXPECT_EQ(ShowTips, 0);
  EXPECT_EQ(MFTop, 123);
  SaveSettings();  // as at start-up
  EXPECT_EQ(ReadFileBytes(Path()), plain);
  WriteFileAtomically(Path(), marked);
  TeacherNameText = "Mr Next";
  SaveSettings();  // over the file as it stands, as a later save
  LoadSettings();
  EXPECT_EQ(TeacherNameText, "Mr Next");
  EXPECT_EQ(ShowTips, 0);
  EXPECT_EQ(SavedSection("Preferences").size(), 12u);
  EXPECT_EQ(ReadFileBytes(Path()).find("\xEF\xBB\xBF"), std::string::npos);
}

TEST_F(SettingsTest, ASavedKeyKeepsItsSpellingAndTakesTheNewValue) {
  Load("[Preferences]\r\nshowtips=0\r\n");
  ShowTips = 1;
  SaveSettings();
  EXPECT_EQ(SavedSection("Preferences").front(), "showtips=1");
  LoadSettings();
  EXPECT_EQ(ShowTips, 1);
}

TEST_F(SettingsTest, GarbageLoadsWithDefaultsAndNeverCrashes) {
  using namespace std::string_literals;
  std::string garbage = "\x01\x02\xff\xfe binary\0bytes\r\n"s;
  garbage += "[Activity]\r\n";
  garbage += "TextLine=" + std::string(100000, '9') + "\r\n";
  garbage += "NoEqualsSign\r\n";
  garbage += "CWPTotalRows\r\n";
  garbage += std::string(100000, 'x') + "\r\n";
  garbage += "CWPClueCol=3\r\n";
  garbage += "[Activity]\r\nCWPClueCol=1\r\nSudLevel=2\r\n";  // a repeated section is ignored
  garbage += "[Heading\r\nTopLeft=not in a section\r\n";
  Load(garbage);
  EXPECT_EQ(TextLine, 80);
  EXPECT_EQ(CWPTotalRows, 15);
  EXPECT_EQ(CWPClueCol, 3);
  EXPECT_EQ(SudLevel, 1);
  EXPECT_EQ(InstList.size(), 41u);
  EXPECT_NO_THROW(SaveSettings());
  LoadSettings();
  EXPECT_EQ(CWPClueCol, 3);
}

// A heading that holds a line break (pasted, or from an older save) stays on
// its key's line: the keys after it keep their section.
TEST_F(SettingsTest, ATextWithLineBreaksNeverBreaksTheFile) {
  LoadSettings();
  TopLeft = "Lincoln\r\nSchool";
  TopRight = "\n[Activity]\nTextLine=20";
  BottomRight = "Room 12";
  WhichHeading = 1;
  SaveSettings();
  for (const auto& line : SplitLines(ReadFileBytes(Path()))) {
    const bool sectionLine = !line.empty() && line.front() == '[';
    EXPECT_TRUE(sectionLine ? line.back() == ']' : line.find('=') != std::string::npos) << line;
  }
  LoadSettings();
  EXPECT_EQ(TopLeft, "Lincoln School");
  EXPECT_EQ(TopRight, " [Activity] TextLine=20");
  EXPECT_EQ(BottomRight, "Room 12");
  EXPECT_EQ(WhichHeading, 1);
  EXPECT_EQ(TextLine, 80);
}

// A settings file kept elsewhere and linked into the settings folder is
// saved where it is kept, and the link stays.
TEST_F(SettingsTest, ALinkedSettingsFileIsSavedThroughTheLink) {
  const std::filesystem::path kept = test::TempHome() / "school" / "QUENFAR.INI";
  std::filesystem::create_directories(kept.parent_path());
  WriteFileAtomically(kept.string(), "[Heading]\r\nTopLeft=History\r\n");
  std::filesystem::create_symlink(kept, Path());
  LoadSettings();
  EXPECT_EQ(TopLeft, "History");
  TopLeft = "Geography";
  SaveSettings();
  EXPECT_TRUE(std::filesystem::is_symlink(Path()));
  LoadSettings();
  EXPECT_EQ(TopLeft, "Geography");
  EXPECT_NE(ReadFileBytes(kept.string()).find("TopLeft=Geography\r\n"), std::string::npos);
}

TEST_F(SettingsTest, AReadOnlySettingsFolderRaisesTheErrorAndKeepsTheOldFile) {
  LoadSettings();
  SaveSettings();
  const std::string before = ReadFileBytes(Path());
  TopLeft = "Changed";
  test::ExpectInReadOnlyFolder(SettingsDir, [&] {
    try {
      SaveSettings();
      return false;
    } catch (const AppError& e) {
      return std::string(e.what()) == "Unable to write to " + Path() &&
             ReadFileBytes(Path()) == before;
    }
  });
}

// A key of the settings file with its text there.
struct FileValue {
  const char* section;
  const char* key;
  const char* text;
};

// The last list's folder has a key of its own, apart from the word list
// folder; a file from before that key had the list in the word list folder,
// where it is still found.
TEST_F(SettingsTest, TheLastListsFolderIsTheWordListFolderWhenTheFileHasNoKeyForIt) {
  const struct {
    const char* general;
    const char* lastListFolder;
  } cases[] = {
      {"WLDrive=/srv/lists/\r\n", "/srv/lists/"},
      {"WLDrive=\r\n", ""},
      {"", ""},
      {"WLDrive=/srv/lists/\r\nLastListFolder=/home/t/old/\r\n", "/home/t/old/"},
      {"WLDrive=/srv/lists/\r\nlastlistfolder=\r\n", ""},
      {"LastListFolder=/home/t/old/\r\n", "/home/t/old/"},
  };
  for (const auto& c : cases) {
    Load(std::string("[General]\r\n") + c.general);
    EXPECT_EQ(LastListFolder, c.lastListFolder) << c.general;
    SaveSettings();
    LoadSettings();
    EXPECT_EQ(LastListFolder, c.lastListFolder) << c.general;
  }
}

// Another window of the program on the same file saves while this run goes
// on: this run's saves write what this run changed, over the file as it
// stands, and leave the rest as the other window saved it.
TEST_F(SettingsTest, ASaveKeepsWhatAnotherWindowSavedAndWritesWhatThisRunChanged) {
  const struct {
    const char* name;
    std::vector<FileValue> otherWindowSaves;
    void (*thisRunChanges)();
    std::vector<FileValue> fileHolds;
  } cases[] = {
      {"the other window's teacher name and instruction text stay",
       {{"Preferences", "TeacherName", "Mrs Two"}, {"Instructions", "Inst39", "Look closely."}},
       [] {},
       {{"Preferences", "TeacherName", "Mrs Two"}, {"Instructions", "Inst39", "Look closely."}}},
      {"a value both changed is the later writer's",
       {{"Preferences", "TeacherName", "Mrs Two"}, {"Instructions", "Inst37", "Left to right"}},
       [] {
         TeacherNameText = "Mr One";
         InstList.at(37) = "Across the grid";
       },
       {{"Preferences", "TeacherName", "Mr One"}, {"Instructions", "Inst37", "Across the grid"}}},
      {"each window's own change stays",
       {{"Preferences", "TeacherName", "Mrs Two"}},
       [] { TopLeft = "History"; },
       {{"Preferences", "TeacherName", "Mrs Two"}, {"Heading", "TopLeft", "History"}}},
      {"numbers, margins and the window's place as the other window saved them",
       {{"Activity", "CWPTotalCols", "30"},
        {"Printer", "TopMargin", "75"},
        {"Preferences", "FormLocation", "1"},
        {"Preferences", "MFTop", "200"}},
       [] { CWPTotalRows = 12; },
       {{"Activity", "CWPTotalCols", "30"},
        {"Activity", "CWPTotalRows", "12"},
        {"Printer", "TopMargin", "75"},
        {"Preferences", "FormLocation", "1"},
        {"Preferences", "MFTop", "200"}}},
      // The start-up save wrote the corrected "PrnCheck"; the other window
      // printed since.
      {"a value corrected at start-up and changed by the other window",
       {{"Printer", "PrnCheck", "1"}},
       [] {},
       {{"Printer", "PrnCheck", "1"}}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(Path());
    InitGlobals();
    LoadSettings();
    SaveSettings();  // as at start-up
    IniFile otherWindow(Path());
    for (const FileValue& v : c.otherWindowSaves) otherWindow.WriteString(v.section, v.key, v.text);
    otherWindow.UpdateFile();
    c.thisRunChanges();
    SaveSettings();
    for (const FileValue& v : c.fileHolds)
      EXPECT_EQ(SavedValue(v.section, v.key), v.text) << c.name << ": " << v.key;
  }
}

// The last list's folder, name and extension name one file: a save writes
// them together when this run changed any of them, so the next start never
// finds one window's name in the other window's folder.
TEST_F(SettingsTest, TheLastListsFolderNameAndExtensionComeFromOneWindow) {
  struct LastList {
    std::string folder, name, ext;
  };
  const LastList atStart{"/srv/lists/", "farm", ".wlc"};
  const struct {
    const char* name;
    std::vector<FileValue> otherWindowSaves;
    LastList thisRunOpens;
    LastList fileHolds;
  } cases[] = {
      // The other window opened /srv/lists/zoo.wlc; this run /home/t/other/farm.wlc.
      {"the other window changed the name, this run the folder",
       {{"General", "WLName1", "zoo"}},
       {"/home/t/other/", "farm", ".wlc"},
       {"/home/t/other/", "farm", ".wlc"}},
      {"the other window changed the folder, this run the extension",
       {{"General", "LastListFolder", "/home/t/other/"}},
       {"/srv/lists/", "farm", ".txt"},
       {"/srv/lists/", "farm", ".txt"}},
      {"this run changed none of them",
       {{"General", "LastListFolder", "/home/t/zoo/"},
        {"General", "WLName1", "zoo"},
        {"General", "WordListExt", ".txt"}},
       atStart,
       {"/home/t/zoo/", "zoo", ".txt"}},
  };
  for (const auto& c : cases) {
    InitGlobals();
    Load("[General]\r\nLastListFolder=/srv/lists/\r\nWLName1=farm\r\nWordListExt=.wlc\r\n");
    SaveSettings();  // as at start-up
    IniFile otherWindow(Path());
    for (const FileValue& v : c.otherWindowSaves) otherWindow.WriteString(v.section, v.key, v.text);
    otherWindow.UpdateFile();
    LastListFolder = c.thisRunOpens.folder;
    WLName1 = c.thisRunOpens.name;
    WordListExt = c.thisRunOpens.ext;
    SaveSettings();
    LoadSettings();  // the next start
    EXPECT_EQ(LastListFolder, c.fileHolds.folder) << c.name;
    EXPECT_EQ(WLName1, c.fileHolds.name) << c.name;
    EXPECT_EQ(WordListExt, c.fileHolds.ext) << c.name;
  }
}

// "Changed" is against what this run last read or wrote: a value it saved
// once and has not changed since is the other window's to change.
TEST_F(SettingsTest, AValueThisRunSavedIsLeftToAnotherWindowUntilThisRunChangesItAgain) {
  LoadSettings();
  SaveSettings();
  TopLeft = "History";
  SaveSettings();
  IniFile otherWindow(Path());
  otherWindow.WriteString("Heading", "TopLeft", "Geography");
  otherWindow.UpdateFile();
  SaveSettings();
  EXPECT_EQ(SavedValue("Heading", "TopLeft"), "Geography");
  TopLeft = "Art";
  SaveSettings();
  EXPECT_EQ(SavedValue("Heading", "TopLeft"), "Art");
}

// A file another program cut short gets every key back, with this run's
// values, and keeps what it still holds.
TEST_F(SettingsTest, KeysMissingFromTheFileAreWrittenBack) {
  LoadSettings();
  SaveSettings();
  WriteFileAtomically(Path(), "[Preferences]\r\nTeacherName=Mrs Two\r\n");
  SaveSettings();
  EXPECT_EQ(SavedValue("Preferences", "TeacherName"), "Mrs Two");
  EXPECT_EQ(SavedValue("Heading", "TopLeft"), "Science");
  EXPECT_EQ(SavedValue("Instructions", "Inst38"), "Down");
  LoadSettings();
  EXPECT_EQ(TeacherNameText, "Mrs Two");
}

// A save that failed wrote nothing: what it should have written is still
// this run's change, written by the next save.
TEST_F(SettingsTest, AChangeASaveCouldNotWriteIsWrittenByTheNextSave) {
  LoadSettings();
  SaveSettings();
  TeacherNameText = "Mr One";
  const std::string folder = SettingsDir;
  SettingsDir = folder + "gone/";
  EXPECT_THROW(SaveSettings(), AppError);
  SettingsDir = folder;
  SaveSettings();
  EXPECT_EQ(SavedValue("Preferences", "TeacherName"), "Mr One");
}

}  // namespace
}  // namespace lexivane
