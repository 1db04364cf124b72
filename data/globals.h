#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The process-wide data the subsystems pass between them. Lists that hold
// words keep item 0 as an empty placeholder and the entries in 1..N.
namespace lexivane {

using StringList = std::vector<std::string>;

// Lists of strings.
extern StringList InstList;        // items 1..40: the settings "Inst01".."Inst40"
extern StringList WLWordList;      // the loaded word list
extern StringList WLClueList;      // its clues, parallel
extern StringList PickWordList;    // words picked for the activity
extern StringList PickClueList;
extern StringList ActWordList;     // words of the activity; sudoku: the two puzzles
extern StringList ActClueList;     // their clues; sudoku: the two solutions
extern StringList ActAuxList;      // word bank lines; sudoku: the blank masks
extern StringList PuzPlacedWords;  // placed words in placement order
extern StringList PuzPlacedClues;
extern StringList TextOutList;     // lines of the plain-text rendering

// Activity numbers.
constexpr int kActNone = 0;
constexpr int kActKrissKrossClues = 17;
constexpr int kActKrissKrossFirstLetter = 18;
constexpr int kActKrissKrossWords = 19;
constexpr int kActCrossword = 20;
constexpr int kActSudoku = 21;

extern std::array<std::string, 22> ActivityNames;

// Word list state. Folders and file names are paths: the file system's
// UTF-8 bytes, never Windows-1252 texts.
extern std::string WLTopic;
extern std::string WLTopicInfo;
extern int WLWordCount;
extern int WLModified;
extern std::string WLDrive;      // path: folder ending in "/", empty for DocumentsDir
extern std::string WLName1;      // path: file name without folder and extension
extern std::string WordListExt;  // path: ".wlc", ".wl" or "" after an import
extern std::string MergeName;    // path: a merged list's name, an imported file's path
extern std::string AddListName;  // path
extern std::string AddListDir;   // path
extern std::string TeacherNameText;
extern std::string SavedWLTopic;
extern std::string SavedWLTopicInfo;
extern std::string SavedWLName1;  // path

// Activity state.
extern int CurActivity;
extern int PrevActivity;
extern int ActError;      // 1 ready, 3 no words, 4 not enough words, 5 a word has no clue
extern int ActWordCount;
extern std::uint8_t StopRequested;
extern std::uint8_t PdfExporting;

// Start values other subsystems expect from InitGlobals.
extern int AutoOpenDone;
extern int SudLastPick1;
extern int SudLastPick2;

// Folders (each ending in "/", UTF-8 bytes as paths are) and program texts.
extern std::string ProgramDir;
extern std::string SettingsDir;
extern std::string DocumentsDir;
extern int OSMajorVersion;
extern std::string VersionText;
extern std::string ProductTitle;

void InitGlobals();
void ClearWordLists();

std::string StripTrailingBackslash(const std::string& path);
std::string AddTrailingBackslash(const std::string& path);
int CharPos(char c, const std::string& s);
std::string RemoveSpaces(const std::string& s);
std::string RemoveFileExt(const std::string& name);
void GetOSMajorVersion();

}  // namespace lexivane
