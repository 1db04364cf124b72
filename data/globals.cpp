/*
 * Defines the shared program data declared in globals.h, plus small string and path helpers.
 * InitGlobals clears the lists, gives InstList and ActivityNames their entries, zeroes a few
 * flags, sets the program texts and reseeds the random generator. ResetSharedData is handed to a
 * StartStateReset object and sets every variable back to zero or empty, except WordListExt.
 * ClearWordLists empties only the word list state and leaves the instruction texts, placed words
 * and text output alone.
 */
#include "data/globals.h"

#include "data/random.h"
#include "data/settings.h"
#include "data/word_picking.h"
#include "platform/start_state.h"

#include <sys/utsname.h>

#include <cstdlib>

namespace lexivane {

StringList InstList;
StringList WLWordList;
StringList WLClueList;
StringList PickWordList;
StringList PickClueList;
StringList ActWordList;
StringList ActClueList;
StringList ActAuxList;
StringList PuzPlacedWords;
StringList PuzPlacedClues;
StringList TextOutList;

std::array<std::string, 22> ActivityNames;

std::string WLTopic;
std::string WLTopicInfo;
int WLWordCount = 0;
int WLModified = 0;
std::string WLDrive;
std::string WLName1;
std::string WordListExt = ".wlc";
std::string MergeName;
std::string AddListName;
std::string AddListDir;
std::string TeacherNameText;
std::string SavedWLTopic;
std::string SavedWLTopicInfo;
std::string SavedWLName1;

int CurActivity = 0;
int PrevActivity = 0;
int ActError = 0;
int ActWordCount = 0;
std::uint8_t StopRequested = 0;
std::uint8_t PdfExporting = 0;

int AutoOpenDone = 0;
int SudLastPick1 = 0;
int SudLastPick2 = 0;

std::string ProgramDir;
std::string SettingsDir;
std::string DocumentsDir;
int OSMajorVersion = 0;
std::string VersionText;
std::string ProductTitle;

void InitGlobals() {
  VersionText = "9.00";
  ProductTitle = "LEXIVANE";
  for (StringList* list : {&InstList, &WLWordList, &WLClueList, &ActWordList, &ActClueList,
                           &PickWordList, &PickClueList, &ActAuxList, &PuzPlacedWords,
                           &PuzPlacedClues, &TextOutList})
    list->clear();
  TextLine = 80;
  AutoOpenDone = 0;
  PrevActivity = 0;
  SudLastPick1 = 0;
  SudLastPick2 = 0;
  PdfExporting = 0;
  // Holds 41 entries so that instruction texts 1..40 can be indexed directly. Settings load and
  // save reach them through at(), which would throw on a shorter list.
  InstList.assign(41, "");
  // Every other activity number keeps an empty name.
  ActivityNames = {};
  ActivityNames[kActNone] = "Choose Activity";
  ActivityNames[kActKrissKrossClues] = "Kriss Kross With Clues";
  ActivityNames[kActKrissKrossFirstLetter] = "Kriss Kross First Letter";
  ActivityNames[kActKrissKrossWords] = "Kriss Kross - Words";
  ActivityNames[kActCrossword] = "Crossword Puzzle";
  ActivityNames[kActSudoku] = "Sudoku";
  // Every InitGlobals call reseeds from the clock, unless a random source has been installed.
  Randomize();
}

namespace {

// The values the variables above start with.
void ResetSharedData() {
  ResetToZero(InstList, WLWordList, WLClueList, PickWordList, PickClueList, ActWordList,
              ActClueList, ActAuxList, PuzPlacedWords, PuzPlacedClues, TextOutList, ActivityNames);
  ResetToZero(WLTopic, WLTopicInfo, WLWordCount, WLModified, WLDrive, WLName1, MergeName,
              AddListName, AddListDir, TeacherNameText, SavedWLTopic, SavedWLTopicInfo,
              SavedWLName1);
  ResetToZero(CurActivity, PrevActivity, ActError, ActWordCount, StopRequested, PdfExporting,
              AutoOpenDone, SudLastPick1, SudLastPick2);
  ResetToZero(ProgramDir, SettingsDir, DocumentsDir, OSMajorVersion, VersionText, ProductTitle);
  // WordListExt starts as ".wlc" rather than empty, so it is set apart after the zeroing.
  WordListExt = ".wlc";
}

const StartStateReset kResetSharedData(ResetSharedData);

}  // namespace

void ClearWordLists() {
  ForgetLeftOutWords();
  WLWordCount = 0;
  ActWordCount = 0;
  WLTopic.clear();
  WLTopicInfo.clear();
  for (StringList* list : {&WLWordList, &WLClueList, &ActWordList, &ActClueList, &PickWordList,
                           &PickClueList, &ActAuxList})
    list->clear();
}

std::string StripTrailingBackslash(const std::string& path) {
  // Removes one trailing "/" only: "a//" becomes "a/", and an empty path stays empty.
  if (!path.empty() && path.back() == '/') return path.substr(0, path.size() - 1);
  return path;
}

std::string AddTrailingBackslash(const std::string& path) {
  // An empty path stays empty instead of becoming "/".
  if (path.empty() || path.back() == '/') return path;
  return path + "/";
}

int CharPos(char c, const std::string& s) {
  auto pos = s.find(c);
  // The position is 1-based, with 0 meaning absent; CharPos('b', "abc") is 2.
  return pos == std::string::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string RemoveSpaces(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out.push_back(c);
  return out;
}

std::string RemoveFileExt(const std::string& name) {
  // A dot counts only if no "/", "\", or ":" follows it: "a/b.txt" becomes "a/b", while "d.x/file"
  // stays whole.
  auto last = name.find_last_of("./\\:");
  if (last != std::string::npos && name[last] == '.') return name.substr(0, last);
  return name;
}

void GetOSMajorVersion() {
  utsname info{};
  // atoi takes the leading digits of the kernel release, so "6.8.0" gives 6; a failed uname gives
  // 0.
  OSMajorVersion = (::uname(&info) == 0) ? std::atoi(info.release) : 0;
}

}  // namespace lexivane
