#include <QLineEdit>
#include <QTableWidget>
#include <QUndoStack>

#include "data/file_path.h"
#include "data/globals.h"
#include "data/wordlist_entries.h"
#include "data/sudoku_file.h"
#include "data/wordlist_wl.h"
#include "data/wordlist_wlc.h"
#include "mainwindow/common/busy_cursor.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/common/file_filters.h"
#include "mainwindow/wordlist/grid_cells.h"
#include "mainwindow/wordlist/grid_rows.h"
#include "mainwindow/wordlist/html_table.h"
#include "mainwindow/common/replace_question.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "mainwindow/wordlist/word_list_host.h"
#include "pages/qt_path.h"
#include "pages/qt_text.h"
#include "platform/file_io.h"

namespace lexivane {
namespace {

FilePathParts SplitChosenPath(const QString& path) { return SplitFilePath(PathFromQString(path)); }

constexpr int kSudokuLineLength = 81;

// The file a word list save really writes for the chosen path.
std::string WordListTarget(const QString& path) {
  const FilePathParts chosen = SplitChosenPath(path);
  const std::string base = chosen.folder + RemoveFileExt(chosen.name);
  if (chosen.ext.empty() || chosen.ext == ".wlc") return WordListPathForWriting(base + ".wlc");
  if (chosen.ext == ".htm") return PathFromQString(path);
  return WordListPathForWriting(base + ".WL");
}

std::string SudokuTarget(const QString& path) {
  const FilePathParts chosen = SplitChosenPath(path);
  return chosen.folder + RemoveFileExt(chosen.name) + ".sud";
}

// The save dialog, shown again while the teacher will not have the file
// the save would really write replaced.
QString ChooseSavePath(QString suggested, std::string (*target)(const QString&)) {
  for (;;) {
    const QString path = Dialogs().SaveFileNameUnconfirmed(QString(), suggested, SaveFilter());
    if (path.isEmpty() || MayReplaceFile(target(path))) return path;
    suggested = path;
  }
}

// Save writes a sudoku only while one has been made and the word list page
// is not shown: the options that the start page or Go To Activities load
// for the last activity make no sudoku.
bool SudokuToSave(const WordListHost& host) {
  return CurActivity == kActSudoku && SudPuzzleLine.size() == kSudokuLineLength &&
         SudSecondLine.size() == kSudokuLineLength && !host.WordListPageShown();
}

// The loaded list and everything a read changes, kept so that a read that
// fails leaves the loaded list as it was.
struct LoadedList {
  StringList words, clues, actWords, actClues, pickWords, pickClues, actAux;
  int wordCount, actWordCount, modified;
  std::string topic, info, name, ext, mergeName;

  static LoadedList Now() {
    return {WLWordList, WLClueList,   ActWordList,   ActClueList, PickWordList,
            PickClueList, ActAuxList,  WLWordCount,   ActWordCount, WLModified,
            WLTopic,    WLTopicInfo,  WLName1,       WordListExt, MergeName};
  }
  void Restore() const {
    WLWordList = words;
    WLClueList = clues;
    ActWordList = actWords;
    ActClueList = actClues;
    PickWordList = pickWords;
    PickClueList = pickClues;
    ActAuxList = actAux;
    WLWordCount = wordCount;
    ActWordCount = actWordCount;
    WLModified = modified;
    WLTopic = topic;
    WLTopicInfo = info;
    WLName1 = name;
    WordListExt = ext;
    MergeName = mergeName;
  }
};

}  // namespace

std::string WordListArea::DialogFolder() const {
  return StripTrailingBackslash(WLDrive.empty() ? DocumentsDir : WLDrive);
}

void WordListArea::TakeChosenFolder(const std::string& folder) {
  WLDrive = folder == DocumentsDir ? std::string() : folder;
}

void WordListArea::ShowGridPage() { host_->ShowGridPage(); }

bool WordListArea::AskSaveChanges() {
  if (WLModified > 0 && Dialogs().AskYesNo("Save Word List changes before proceeding?")) {
    SaveWLDlgFileName = WLName1.empty() ? std::string() : WLName1 + ".wlc";
    // Cancelled, the changes are still unsaved: the next question must come.
    if (!SaveWordListAs()) return false;
  }
  WLModified = 0;
  return true;
}

bool WordListArea::EnsureWordList() {
  if (WLWordList.empty()) WLModified = 0;
  GridToWordList();
  if (!AskSaveChanges()) return false;
  if (WLWordList.empty()) OpenWLBtnClick();
  return true;
}

void WordListArea::LoadWordListFile() {
  if (WordListExt == ".wlc")
    ReadWordListWLC();
  else
    ReadWordListWL();
  host_->UpdateStatusBar();
  WordListToGrid();
  WLTableUndoRedo->clear();
}

void WordListArea::NewWLBtnClick() {
  GridToWordList();
  if (!AskSaveChanges()) return;
  ClearWordLists();
  WLWordList.clear();
  WLClueList.clear();
  EdtWLTopic->clear();
  EdtWLInfo->clear();
  ShowRows(RowsOf({""}, {""}, RowsFor(0)));
  WLTableClickCell(1, 1);
}

void WordListArea::OpenWLBtnClick() {
  const std::string suggested = WLName1.empty() ? std::string() : "/" + WLName1 + ".wlc";
  const QString path = Dialogs().OpenFileName(
      "Open Word List", PathToQString(DialogFolder() + suggested), OpenFilter());
  if (path.isEmpty()) return;
  const FilePathParts chosen = SplitChosenPath(path);
  if (chosen.ext == ".wlc" || chosen.ext == ".wl") {
    // The list in the grid is about to be replaced: offer to keep its changes.
    GridToWordList();
    if (!AskSaveChanges()) return;
    WordListExt = chosen.ext;
    ClearWordLists();
    WLName1 = RemoveFileExt(chosen.name);
    WLDrive = chosen.folder;
    LoadWordListFile();
    ShowGridPage();
  } else {
    OpenSudokuFile(PathFromQString(path));
  }
  TakeChosenFolder(chosen.folder);
}

void WordListArea::OpenSudokuFile(const std::string& path) {
  CurActivity = kActSudoku;
  SudFileName = path;
  ReadSudokuFile();
  if (SudPuzzleLine.size() != kSudokuLineLength || SudSecondLine.size() != kSudokuLineLength) {
    Dialogs().ErrorBox("File is not a valid Sudoku puzzle!");
    return;
  }
  host_->ShowOpenedSudoku(ToQString(ProductTitle + " - Sudoku"));
  host_->LoadActivityOptions();
  host_->RefreshActivityPreview();
  PrevActivity = kActSudoku;
}

void WordListArea::SaveWLBtnClick() {
  if (SudokuToSave(*host_)) {
    SaveSudokuAs();
    return;
  }
  SaveWLDlgFileName = WLName1.empty() ? std::string() : WLName1 + ".wlc";
  SaveWordListAs();
}

void WordListArea::SaveAs1Click() {
  if (SudokuToSave(*host_)) {
    SaveSudokuAs();
    return;
  }
  SaveWLDlgFileName.clear();
  SaveWordListAs();
}

bool WordListArea::SaveWordListAs() {
  const std::string suggested = SaveWLDlgFileName.empty() ? "" : "/" + SaveWLDlgFileName;
  const QString path = ChooseSavePath(PathToQString(DialogFolder() + suggested), WordListTarget);
  if (path.isEmpty()) return false;
  GridToWordList();
  const FilePathParts chosen = SplitChosenPath(path);
  WLDrive = chosen.folder;
  if (WLWordList.size() < 2) {
    Dialogs().ErrorBox("No words. Can not save Word List");
  } else {
    WLName1 = RemoveFileExt(chosen.name);
    WLWordCount = static_cast<int>(WLWordList.size()) - 1;
    const std::string ext = chosen.ext.empty() ? ".wlc" : chosen.ext;
    // The grid shows what is saved, with its empty rows to type in also
    // when the writing fails.
    if (ext == ".wlc") {
      WordListToGrid();
      WordListExt = ".wlc";
      WriteWordListWLC();
      WLTableUndoRedo->clear();
    } else if (ext == ".htm") {
      WordListToGrid();
      WriteHtmlTable(PathFromQString(path));
    } else {
      WriteWordListWL();
      WLTableUndoRedo->clear();
    }
  }
  TakeChosenFolder(chosen.folder);
  host_->UpdateStatusBar();
  return true;
}

void WordListArea::WriteHtmlTable(const std::string& path) {
  std::vector<std::vector<std::string>> rows{{"Cnt", "Word", "Clue - Definition"}};
  for (int row = 1; row < static_cast<int>(WLWordList.size()); ++row)
    rows.push_back({CellBytes(row, 0), CellBytes(row, 1), CellBytes(row, 2)});
  WriteFileAtomically(path, HtmlTablePage(WLTopic, rows));
}

void WordListArea::SaveSudokuAs() {
  const QString path = ChooseSavePath(PathToQString(DialogFolder()), SudokuTarget);
  if (path.isEmpty()) return;
  const FilePathParts chosen = SplitChosenPath(path);
  WLDrive = chosen.folder;
  SudFileName = SudokuTarget(path);
  WriteSudokuFile();
  TakeChosenFolder(chosen.folder);
}

void WordListArea::MergeWLBtnClick() {
  MergeName.clear();
  const QString path =
      Dialogs().OpenFileName("Open Word List", PathToQString(DialogFolder()), OpenFilter());
  if (path.isEmpty()) return;
  // Words typed since the last commit would otherwise be overwritten.
  GridToWordList();
  const FilePathParts chosen = SplitChosenPath(path);
  MergeName = RemoveFileExt(chosen.name);
  WordListExt = chosen.ext;
  WLDrive = chosen.folder;
  if (chosen.ext == ".wlc")
    MergeWordListWLC();
  else if (chosen.ext == ".wl")
    MergeWordListWL();
  WordListToGrid();
  TakeChosenFolder(chosen.folder);
}

void WordListArea::Import1Click() {
  ShowGridPage();
  const QString path =
      Dialogs().OpenFileName("Import Word List", PathToQString(DialogFolder()), ImportFilter());
  if (path.isEmpty()) return;
  GridToWordList();
  if (!AskSaveChanges()) return;
  const BusyCursor busy;
  const LoadedList loaded = LoadedList::Now();
  try {
    ClearWordLists();
    MergeName = PathFromQString(path);
    ImportWordList();
  } catch (...) {
    loaded.Restore();
    throw;
  }
  host_->ShowListNameInStatusBar(PathToQString(WLName1));
  WordListToGrid();
  WLTableUndoRedo->clear();
}

void WordListArea::Close1Click() {
  GridToWordList();
  if (!AskSaveChanges()) return;
  ClearWordLists();
  EdtWLTopic->clear();
  EdtWLInfo->clear();
  ShowRows(RowsOf({""}, {""}, RowsFor(0)));
  host_->ShowListNameInStatusBar(QString());
}

}  // namespace lexivane
