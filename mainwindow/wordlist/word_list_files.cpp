#include <QLineEdit>
#include <QTableWidget>
#include <QUndoStack>

#include <algorithm>

#include "data/file_path.h"
#include "data/globals.h"
#include "data/settings.h"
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
#include "mainwindow/wordlist/save_messages.h"
#include "mainwindow/common/replace_question.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "mainwindow/wordlist/word_list_host.h"
#include "pages/qt_path.h"
#include "pages/qt_text.h"
#include "platform/file_io.h"

namespace lexivane {
namespace {

FilePathParts SplitChosenPath(const QString& path) { return SplitFilePath(PathFromQString(path)); }

// What a word list save writes for the chosen extension: the list's file
// (".wlc", also without an extension), the HTML table (".htm"), or the list
// in the older format (".wl") for any other.
std::string SavedKind(const FilePathParts& chosen) {
  if (chosen.ext.empty() || chosen.ext == ".wlc") return ".wlc";
  if (chosen.ext == ".htm") return ".htm";
  return ".wl";
}

// The file a word list save really writes for the chosen path.
std::string WordListTarget(const QString& path) {
  const FilePathParts chosen = SplitChosenPath(path);
  const std::string base = chosen.folder + RemoveFileExt(chosen.name);
  const std::string kind = SavedKind(chosen);
  if (kind == ".htm") return PathFromQString(path);
  return WordListPathForWriting(base + (kind == ".wlc" ? ".wlc" : ".WL"));
}

std::string SudokuTarget(const QString& path) {
  const FilePathParts chosen = SplitChosenPath(path);
  return chosen.folder + RemoveFileExt(chosen.name) + ".sud";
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

// The file the loaded list was read from or written to, which the next
// start opens.
struct ListFile {
  std::string folder, name, ext;

  static ListFile Now() { return {WLDrive, WLName1, WordListExt}; }
  void Restore() const {
    WLDrive = folder;
    WLName1 = name;
    WordListExt = ext;
  }
};

}  // namespace

std::string WordListArea::DialogFolder() const {
  return StripTrailingBackslash(WLDrive.empty() ? DocumentsDir : WLDrive);
}

void WordListArea::TakeChosenFolder(const std::string& folder) {
  WLDrive = folder == DocumentsDir ? std::string() : folder;
}

// Also when the page was shown already: what is typed next goes into the
// grid.
void WordListArea::ShowGridPage() {
  host_->ShowGridPage();
  WLTable->TakeKeyboard();
}

void WordListArea::MarkChanged(int code) {
  WLModified = code;
  WLChangesDeclined = false;
}

bool WordListArea::AskSaveChanges(AskAgain again) {
  if (WLModified == 0 || (again == AskAgain::AfterNewChanges && WLChangesDeclined)) return true;
  if (!Dialogs().AskYesNo("Save Word List changes before proceeding?")) {
    // The edits are still in the list, unsaved: the question comes again
    // before they could be lost.
    WLChangesDeclined = true;
    return true;
  }
  SaveWLDlgFileName = WLName1.empty() ? std::string() : WLName1 + ".wlc";
  // The grid was committed, with its warnings, just before the question.
  const Saved saved = SaveWordListAs(false);
  // Only a written list file clears the mark; cancelled, or with an HTML
  // copy, a list the older format cannot hold or a grid with no words, the
  // changes are in no list file, and the command that asked must not
  // discard them.
  if (saved == Saved::HtmlCopy) Dialogs().Notice(HtmlCopyNotSaved());
  return saved == Saved::ListFile;
}

bool WordListArea::EnsureWordList() {
  if (WLWordList.empty()) WLModified = 0;
  GridToWordList();
  if (!AskSaveChanges(AskAgain::AfterNewChanges)) return false;
  if (WLWordList.empty()) OpenWLBtnClick();
  return true;
}

void WordListArea::LoadWordListFile() {
  if (WordListExt == ".wlc")
    ReadWordListWLC();
  else
    ReadWordListWL();
  WLModified = 0;  // also when the file was missing: the list is what was read
  host_->UpdateStatusBar();
  // A file without entries shows as what it holds: nothing.
  if (WLWordList.empty())
    ShowEmptyGrid();
  else
    WordListToGrid();
  WLTableUndoRedo->clear();
  ShowFromFirstRow();
}

void WordListArea::ShowEmptyGrid() {
  EdtWLTopic->setText(ToQString(WLTopic));
  EdtWLInfo->setText(ToQString(WLTopicInfo));
  ShowRows(RowsOf({""}, {""}, RowsFor(0)));
}

void WordListArea::NewWLBtnClick() {
  GridToWordList();
  if (!AskSaveChanges()) return;
  ClearWordLists();
  WLModified = 0;
  ShowEmptyGrid();
  ShowFromFirstRow();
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
    LastListFolder = chosen.folder;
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

// A grid emptied of every word saves nothing: the list's file keeps what
// it holds, and the loaded list is not written back in its place. Nor does
// a list the older format cannot hold whole. A save that writes nothing
// asks about replacing nothing.
WordListArea::Saved WordListArea::SaveWordListAs(bool warnLengths) {
  const std::string named = SaveWLDlgFileName.empty() ? "" : "/" + SaveWLDlgFileName;
  QString suggested = PathToQString(DialogFolder() + named);
  for (;;) {
    const QString path = Dialogs().SaveFileNameUnconfirmed(QString(), suggested, SaveFilter());
    if (path.isEmpty()) return Saved::Cancelled;
    const bool holdsEntries = GridToWordList(warnLengths);
    warnLengths = false;  // the dialogs leave the grid as it was
    Saved saved = Saved::Nothing;
    if (!holdsEntries || WLWordList.size() < 2) {
      Dialogs().ErrorBox("No words. Can not save Word List");
    } else if (!RefuseOlderFormat(path)) {
      if (!MayReplaceFile(WordListTarget(path))) {
        suggested = path;
        continue;
      }
      saved = WriteChosenFile(path);
    }
    host_->UpdateStatusBar();
    return saved;
  }
}

// The older format is written only when it holds the list whole; else the
// teacher learns what it would lose, and the list keeps its file.
bool WordListArea::RefuseOlderFormat(const QString& path) {
  if (SavedKind(SplitChosenPath(path)) != ".wl") return false;
  const WLFormatLosses losses = WhatWLFormatLoses();
  if (losses.None()) return false;
  const std::string word =
      losses.firstQuotedEntry > 0 ? WLWordList.at(static_cast<std::size_t>(losses.firstQuotedEntry))
                                  : std::string();
  Dialogs().ErrorBox(OlderFormatRefusal(WordListTarget(path), losses, word));
  return true;
}

WordListArea::Saved WordListArea::WriteChosenFile(const QString& path) {
  const FilePathParts chosen = SplitChosenPath(path);
  WLWordCount = static_cast<int>(WLWordList.size()) - 1;
  // The grid shows what is saved, with its empty rows to type in also
  // when the writing fails.
  WordListToGrid();
  const std::string kind = SavedKind(chosen);
  // The HTML table is a copy to look at, not the list's file.
  if (kind == ".htm") {
    WriteHtmlTable(PathFromQString(path));
    return Saved::HtmlCopy;
  }
  WriteListFile(chosen.folder, RemoveFileExt(chosen.name), kind);
  return Saved::ListFile;
}

// The list's file becomes the written one only once it is written: the
// next start opens it.
void WordListArea::WriteListFile(const std::string& folder, const std::string& name,
                                 const std::string& ext) {
  const ListFile before = ListFile::Now();
  WLDrive = folder;
  WLName1 = name;
  WordListExt = ext;
  try {
    if (ext == ".wlc")
      WriteWordListWLC();
    else
      WriteWordListWL();
  } catch (...) {
    before.Restore();
    throw;
  }
  // The writer names a list without a topic "Topic": the box shows what the
  // file holds, or the next commit would find the topic changed.
  WordListToGrid();
  WLTableUndoRedo->clear();
  LastListFolder = folder;
  TakeChosenFolder(folder);
}

void WordListArea::WriteHtmlTable(const std::string& path) {
  std::vector<std::vector<std::string>> rows{{"Cnt", "Word", "Clue - Definition"}};
  for (int row = 1; row < static_cast<int>(WLWordList.size()); ++row)
    rows.push_back({CellBytes(row, 0), CellBytes(row, 1), CellBytes(row, 2)});
  WriteFileAtomically(path, HtmlTablePage(WLTopic, rows));
}

void WordListArea::SaveSudokuAs() {
  const QString path =
      ChooseSavePath(QString(), PathToQString(DialogFolder()), SaveFilter(), SudokuTarget);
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
  // The merged file is read from its folder, but the list keeps its own
  // file: the next start opens that one, and Save offers it.
  const ListFile own = ListFile::Now();
  const std::size_t entriesBefore = WLWordList.size();
  WLDrive = chosen.folder;
  try {
    if (chosen.ext == ".wlc")
      MergeWordListWLC();
    else if (chosen.ext == ".wl")
      MergeWordListWL();
  } catch (...) {
    own.Restore();
    throw;
  }
  own.Restore();
  // The merged words are in no file yet.
  if (WLWordList.size() > std::max<std::size_t>(entriesBefore, 1)) MarkChanged(1);
  WordListToGrid();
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
  // The imported words are in no word list file yet.
  if (WLWordList.size() >= 2)
    MarkChanged(1);
  else
    WLModified = 0;
  host_->ShowListNameInStatusBar(PathToQString(WLName1));
  WordListToGrid();
  WLTableUndoRedo->clear();
  ShowFromFirstRow();
}

void WordListArea::Close1Click() {
  GridToWordList();
  if (!AskSaveChanges()) return;
  ClearWordLists();
  WLModified = 0;
  ShowEmptyGrid();
  ShowFromFirstRow();
  host_->ShowListNameInStatusBar(QString());
}

}  // namespace lexivane
