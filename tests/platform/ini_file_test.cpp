#include "platform/ini_file.h"

#include "platform/file_io.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <climits>

namespace lexivane {
namespace {

std::string MakeFile(const std::string& bytes) {
  std::string path = (test::TempHome() / "test.ini").string();
  WriteFileAtomically(path, bytes);
  return path;
}

TEST(ParseIniInteger, ReadsDecimalAndHexadecimalOnly) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {"42", true, 42},          {"-7", true, -7},
      {"+3", true, 3},           {" 12 ", true, 12},
      {"0x0", true, 0},          {"0X1f", true, 31},
      {"0xFFFFFFFF", true, -1},  {"2147483647", true, INT_MAX},
      {"-2147483648", true, INT_MIN},
      {"2147483648", false, 0},  {"99999999999999", false, 0},
      {"0x100000000", false, 0}, {"abc", false, 0},
      {"12abc", false, 0},       {"", false, 0},
      {"0x", false, 0},          {"-", false, 0},
      {"1.5", false, 0},
      // A sign makes a decimal number, and "0x" is no decimal digit.
      {"-0x5", false, 0},        {"+0x5", false, 0},
      {"- 5", false, 0},
      // Leading zeros count for nothing, however many.
      {"000000000000042", true, 42},  {"0x0000000000ff", true, 255},
      {"-0000000002147483648", true, INT_MIN}, {"00000000002147483648", false, 0},
  };
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(ParseIniInteger(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(IniFile, ReadsValuesByTheProfileRules) {
  IniFile ini(MakeFile(
      "[Heading]\r\n"
      "TopLeft=  Science  \r\n"
      "Quoted=\"  in quotes  \"\n"
      "single='x'\r\n"
      "Half=\"open\r\n"
      "NoEquals\r\n"
      "Number = 0x10\r\n"
      "[heading]\r\n"
      "TopLeft=second section is ignored\r\n"));
  EXPECT_EQ(ini.ReadString("HEADING", "topleft", "d"), "Science");
  EXPECT_EQ(ini.ReadString("Heading", "Quoted", "d"), "  in quotes  ");
  EXPECT_EQ(ini.ReadString("Heading", "Single", "d"), "x");
  EXPECT_EQ(ini.ReadString("Heading", "Half", "d"), "\"open");
  EXPECT_EQ(ini.ReadString("Heading", "NoEquals", "d"), "d");
  EXPECT_EQ(ini.ReadString("Missing", "TopLeft", "d"), "d");
  EXPECT_EQ(ini.ReadInteger("Heading", "Number", 5), 16);
  EXPECT_EQ(ini.ReadInteger("Heading", "TopLeft", 5), 5);
}

// A save tells a key the file lacks from one it holds empty.
TEST(IniFile, ReadValueTellsAMissingKeyFromAnEmptyOne) {
  const IniFile ini(MakeFile("[Preferences]\r\nTeacherName=\r\nShowTips = \"0\" \r\nNoEquals\r\n"));
  const struct {
    const char* section;
    const char* key;
    std::optional<std::string> value;
  } cases[] = {{"Preferences", "TeacherName", ""},
               {"preferences", "showtips", "0"},
               {"Preferences", "NoEquals", std::nullopt},
               {"Preferences", "MFTop", std::nullopt},
               {"Heading", "TeacherName", std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(ini.ReadValue(c.section, c.key), c.value) << c.section << "/" << c.key;
}

// Names are hashed several bytes at a time: case must not matter past the
// first bytes, and bytes that differ in more than case must still differ.
TEST(IniFile, LongNamesMatchIgnoringCaseOnly) {
  IniFile ini(MakeFile(
      "[Preferences Long]\r\n"
      "RememberLastScreenLocation=1\r\n"
      "Key@Name=at\r\n"));
  EXPECT_EQ(ini.ReadString("PREFERENCES LONG", "rememberlastscreenlocation", "d"), "1");
  EXPECT_EQ(ini.ReadString("preferences long", "REMEMBERLASTSCREENLOCATIoN", "d"), "1");
  EXPECT_EQ(ini.ReadString("Preferences Long", "KEY@NAME", "d"), "at");
  EXPECT_EQ(ini.ReadString("Preferences Long", "Key`Name", "d"), "d");
  EXPECT_EQ(ini.ReadString("Preferences Lonh", "RememberLastScreenLocation", "d"), "d");
}

TEST(IniFile, LongValuesAreCut) {
  IniFile ini(MakeFile("[S]\r\nK=" + std::string(100000, 'v') + "\r\n"));
  EXPECT_EQ(ini.ReadString("S", "K", "").size(), IniFile::kMaxValueLength);
}

TEST(IniFile, WritesInPlaceAtSectionEndAndAtFileEnd) {
  std::string path = MakeFile(
      "; a comment the program does not know\r\n"
      "[A]\r\n"
      "One=1\r\n"
      "Unknown=kept\r\n"
      "\r\n"
      "[B]\r\n"
      "Two=2\r\n");
  IniFile ini(path);
  ini.WriteInteger("a", "ONE", 10);
  ini.WriteString("A", "Three", "3");
  ini.WriteString("C", "Four", "4");
  ini.UpdateFile();
  EXPECT_EQ(ReadFileBytes(path),
            "; a comment the program does not know\r\n"
            "[A]\r\n"
            "One=10\r\n"
            "Unknown=kept\r\n"
            "Three=3\r\n"
            "\r\n"
            "[B]\r\n"
            "Two=2\r\n"
            "[C]\r\n"
            "Four=4\r\n");
}

// The first of a repeated key or section is the one read and written, also
// after lines were added above it by earlier writes.
TEST(IniFile, TheFirstOfARepeatedKeyOrSectionCounts) {
  std::string path = MakeFile(
      "[A]\r\n"
      "Key=first\r\n"
      "key=second\r\n"
      "\r\n"
      "[B]\r\n"
      "Key=b\r\n"
      "[a]\r\n"
      "Key=other section\r\n");
  IniFile ini(path);
  ini.WriteString("A", "New", "added");
  ini.WriteString("A", "Later", "added too");
  EXPECT_EQ(ini.ReadString("a", "KEY", "d"), "first");
  EXPECT_EQ(ini.ReadString("A", "later", "d"), "added too");
  EXPECT_EQ(ini.ReadString("B", "Key", "d"), "b");
  ini.WriteString("A", "KEY", "changed");
  ini.WriteString("B", "Key", "b2");
  ini.UpdateFile();
  EXPECT_EQ(ReadFileBytes(path),
            "[A]\r\n"
            "Key=changed\r\n"
            "key=second\r\n"
            "New=added\r\n"
            "Later=added too\r\n"
            "\r\n"
            "[B]\r\n"
            "Key=b2\r\n"
            "[a]\r\n"
            "Key=other section\r\n");
}

// Only the value changes: the key keeps its spelling and whatever stands
// before the "=" in the file.
TEST(IniFile, AWrittenKeyKeepsItsSpellingInTheFile) {
  std::string path = MakeFile(
      "[Preferences]\r\n"
      "showtips=0\r\n"
      "  HINTPAUSE = 5\r\n");
  IniFile ini(path);
  ini.WriteInteger("Preferences", "ShowTips", 1);
  ini.WriteString("Preferences", "HintPause", "7");
  ini.UpdateFile();
  EXPECT_EQ(ReadFileBytes(path),
            "[Preferences]\r\n"
            "showtips=1\r\n"
            "  HINTPAUSE =7\r\n");
}

// A value may be written over again, longer or shorter than the one before;
// the lines around it stay as they were.
TEST(IniFile, AValueWrittenAgainReplacesTheLastOne) {
  const std::string path = MakeFile("[S]\r\nA=one\r\nK=value\r\nZ=last\r\n");
  IniFile ini(path);
  for (const std::string value : {"a much longer value", "x", "", "mid", " padded "}) {
    ini.WriteString("S", "k", value);
    EXPECT_EQ(ini.ReadString("S", "K", "default"), value);
    EXPECT_EQ(ini.ReadString("S", "A", "default"), "one");
    EXPECT_EQ(ini.ReadString("S", "Z", "default"), "last");
  }
  ini.UpdateFile();
  EXPECT_EQ(ReadFileBytes(path), "[S]\r\nA=one\r\nK=\" padded \"\r\nZ=last\r\n");
}

// A value that reading would trim or unquote is written between double
// quotes, so every value reads back as it was written; others stay bare.
TEST(IniFile, EveryWrittenValueReadsBackAsWritten) {
  const struct {
    std::string value;
    std::string line;
  } cases[] = {
      {"plain text", "K=plain text"},   {"", "K="},
      {"\"open", "K=\"open"},            {"in \"quotes\" inside", "K=in \"quotes\" inside"},
      {" blanks ", "K=\" blanks \""},   {"tab\t", "K=\"tab\t\""},
      {"\"quoted\"", "K=\"\"quoted\"\""}, {"'single'", "K=\"'single'\""},
  };
  for (const auto& c : cases) {
    const std::string path = MakeFile("[S]\r\nK=old\r\n");
    IniFile written(path);
    written.WriteString("S", "K", c.value);
    written.UpdateFile();
    EXPECT_EQ(ReadFileBytes(path), "[S]\r\n" + c.line + "\r\n") << c.value;
    EXPECT_EQ(IniFile(path).ReadString("S", "K", "default"), c.value);
  }
}

// A line break in a value would start a line of its own: a junk line, or a
// section line that takes the keys below it away from their section.
TEST(IniFile, AValueWithLineBreaksIsWrittenOnItsKeysLine) {
  const struct {
    std::string value;
    std::string line;
    std::string readBack;
  } cases[] = {
      {"Lincoln\nSchool", "K=Lincoln School", "Lincoln School"},
      {"Lincoln\r\nSchool", "K=Lincoln School", "Lincoln School"},
      {"one\rtwo\n\nthree", "K=one\rtwo  three", "one\rtwo  three"},
      {"\"Lincoln\r\n", "K=\"\"Lincoln \"", "\"Lincoln "},
      {"\n[Printer]\nPrnCheck=0", "K=\" [Printer] PrnCheck=0\"", " [Printer] PrnCheck=0"},
  };
  for (const auto& c : cases) {
    const std::string path = MakeFile("[S]\r\nK=old\r\nNext=kept\r\n[Printer]\r\nPrnCheck=1\r\n");
    IniFile written(path);
    written.WriteString("S", "K", c.value);
    written.WriteString("S", "Added", "new");
    written.UpdateFile();
    EXPECT_EQ(ReadFileBytes(path),
              "[S]\r\n" + c.line + "\r\nNext=kept\r\nAdded=new\r\n[Printer]\r\nPrnCheck=1\r\n")
        << c.value;
    const IniFile read(path);
    EXPECT_EQ(read.ReadString("S", "K", "default"), c.readBack) << c.value;
    EXPECT_EQ(read.ReadInteger("Printer", "PrnCheck", 7), 1) << c.value;
  }
}

// Some editors put a UTF-8 byte-order mark before the first line. It hides
// nothing: the first section is read, a write goes into it, and the mark is
// not written back.
TEST(IniFile, ALeadingByteOrderMarkIsSkipped) {
  const struct {
    const char* name;
    std::string file;
    std::string saved;
  } cases[] = {
      {"before the first section", "\xEF\xBB\xBF[A]\r\nK=1\r\nL=kept\r\n",
       "[A]\r\nK=2\r\nL=kept\r\n"},
      {"before blanks and a section", "\xEF\xBB\xBF  [A]\nK=1\n", "  [A]\r\nK=2\r\n"},
      {"before a comment", "\xEF\xBB\xBF; mine\r\n[A]\r\nK=1\r\n", "; mine\r\n[A]\r\nK=2\r\n"},
      // An editor that added one more each time it saved.
      {"twice", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\r\nK=1\r\n", "[A]\r\nK=2\r\n"},
  };
  for (const auto& c : cases) {
    const std::string path = MakeFile(c.file);
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("a", "k", "d"), "1") << c.name;
    ini.WriteInteger("A", "K", 2);
    ini.UpdateFile();
    EXPECT_EQ(ReadFileBytes(path), c.saved) << c.name;
  }
}

// Only the file's first bytes can be a byte-order mark: elsewhere, or cut
// short, they are Windows-1252 text of their line.
TEST(IniFile, AByteOrderMarkElsewhereIsText) {
  const IniFile ini(MakeFile("[A]\r\nK=\xEF\xBB\xBFx\r\n\xEF\xBB\xBF[B]\r\nM=1\r\n"));
  EXPECT_EQ(ini.ReadString("A", "K", "d"), "\xEF\xBB\xBFx");
  EXPECT_EQ(ini.ReadString("B", "M", "d"), "d");
  const IniFile halfMark(MakeFile("\xEF\xBB[A]\r\nK=1\r\n"));
  EXPECT_EQ(halfMark.ReadString("A", "K", "d"), "d");
}

TEST(IniFile, AMissingFileReadsAsDefaultsAndIsCreatedByTheFirstSave) {
  std::string path = (test::TempHome() / "new.ini").string();
  IniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("S", "K", 7), 7);
  ini.WriteInteger("S", "K", 8);
  ini.UpdateFile();
  EXPECT_EQ(ReadFileBytes(path), "[S]\r\nK=8\r\n");
}

TEST(IniFile, SavingIntoAMissingFolderRaisesTheWriteError) {
  std::string path = (test::TempHome() / "no-such-folder" / "x.ini").string();
  IniFile ini(path);
  ini.WriteInteger("S", "K", 1);
  try {
    ini.UpdateFile();
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
  }
}

}  // namespace
}  // namespace lexivane
