#pragma once

// The word list area: the page where a list is typed, edited, opened and
// saved. It asks the window and the other areas only through WordListHost.

#include <QFont>
#include <QString>

#include <memory>
#include <string>

#include "data/globals.h"
#include "mainwindow/widgets/text_grid.h"

class QAction;
class QLineEdit;
class QModelIndex;
class QObject;
class QToolButton;
class QUndoStack;
class QWidget;

namespace lexivane {

class GridCellDelegate;
class WordListHost;
struct GridRows;

// The window's widgets the word list area builds into or answers.
struct WordListWindowParts {
  QWidget* window;  // its dialogs' parent and its connections' context
  QWidget* WLGridPage;
  QWidget* WLGridPg;
  QAction* NewWordList1;
  QAction* Open1;
  QAction* Import1;
  QAction* Save1;
  QAction* SaveAs1;
  QAction* Close1;
  QAction* EditWordList1;
  QAction* Copy1;
  QAction* Cut1;
  QAction* Paste1;
};

// Word list editing: the grid page, its toolbar, the file commands, spell
// check, manipulation and the character palette.
//
// Rows are counted as the list counts them: row 0 is the title row (the
// grid's header), row i holds entry i. RowCount() includes the title row.
class WordListArea {
 public:
  WordListArea(const WordListWindowParts& parts, std::unique_ptr<WordListHost> host);
  ~WordListArea();

  // Grid and list.
  void WordListToGrid();
  // `warnLengths` false leaves out the warnings about long words and clues,
  // for a commit right after one that gave them. True when the grid holds
  // an entry.
  bool GridToWordList(bool warnLengths = true);
  void DeleteWLBtnClick();

  // File commands.
  // Whether a question answered No comes again before the list changes
  // once more: only where the list is about to be replaced or closed, not
  // where the changes stay in the list anyway.
  enum class AskAgain { Always, AfterNewChanges };
  // False when the changes are still in no list file after Yes (the save
  // dialog cancelled, an HTML copy, nothing written): the command that
  // asked must not go on, or they are lost. No goes on and leaves the list
  // marked changed. Asked right after a commit of the grid.
  bool AskSaveChanges(AskAgain again = AskAgain::Always);
  // False when the teacher cancelled the save dialog it offered.
  bool EnsureWordList();
  void LoadWordListFile();
  void NewWLBtnClick();
  void OpenWLBtnClick();
  void SaveWLBtnClick();
  void SaveAs1Click();
  // What a save of the word list came to.
  enum class Saved { Cancelled, ListFile, HtmlCopy, Nothing };
  // `warnLengths` as for GridToWordList.
  Saved SaveWordListAs(bool warnLengths = true);
  void SaveSudokuAs();
  void MergeWLBtnClick();
  void Import1Click();
  void Close1Click();

  // Editing commands.
  void CopyBtnClick();
  void CutBtnClick();
  void PasteBtnClick();
  void UnDoWLBtnClick();
  void ReDoWLBtnClick();
  void SearchWLBtnClick();
  void ReplaceWLBtnClick();
  void SpellBtnClick();
  void ManipulateWLBtnClick();
  void ForeignWLBtnClick();
  void HelpWLBtnClick();

  // Page commands and events.
  void EditWordList1Click();
  void GoToActivitiesBtnClick();
  void WLGridPageEnter();
  void WLGridPageExit();
  void WLTableClickCell(int row, int col);
  void WLTableExit();

  // The grid's size by the list's rules; the first activation sets the
  // column widths by the grid's width.
  int RowCount() const;
  void SetRowCount(int rows);
  void SetColumnWidths();

  QString Cell(int row, int col) const;
  void SetCell(int row, int col, const QString& text);

  // Controls of the page.
  QWidget* WLPnlToolBar = nullptr;
  QToolButton* NewWLBtn = nullptr;
  QToolButton* OpenWLBtn = nullptr;
  QToolButton* SaveWLBtn = nullptr;
  QToolButton* PrintWLSetUpBtn = nullptr;  // handled by the word list print page
  QToolButton* PrintWLBtn = nullptr;       // handled by the word list print page
  QToolButton* CopyBtn = nullptr;
  QToolButton* CutBtn = nullptr;
  QToolButton* PasteBtn = nullptr;
  QToolButton* UnDoWLBtn = nullptr;
  QToolButton* ReDoWLBtn = nullptr;
  QToolButton* SearchWLBtn = nullptr;
  QToolButton* ReplaceWLBtn = nullptr;
  QToolButton* SpellBtn = nullptr;
  QToolButton* DeleteWLBtn = nullptr;
  QToolButton* ManipulateWLBtn = nullptr;
  QToolButton* ForeignWLBtn = nullptr;
  QToolButton* MergeWLBtn = nullptr;
  QToolButton* HelpWLBtn = nullptr;
  QToolButton* GoToActivitiesBtn = nullptr;
  QWidget* WLPnlInfoBar = nullptr;
  QLineEdit* EdtWLTopic = nullptr;
  QLineEdit* EdtWLInfo = nullptr;
  TextGrid* WLTable = nullptr;
  GridCellDelegate* WLTableEditor = nullptr;
  QUndoStack* WLTableUndoRedo = nullptr;

  // The file name the save dialog offers, in UTF-8 bytes as paths are.
  std::string SaveWLDlgFileName;

  // The remembered cell, in list rows (see above).
  int WLCellRow = 0;
  int WLCellCol = 0;
  bool WLCellPicked = false;

 private:
  void BuildPage();
  void BuildToolBar();
  void BuildInfoBar();
  void BuildTable();
  void ConnectCommands();
  void ConnectButtons();
  void ConnectMenuEntries();
  void ConnectCurrentCell();
  void ConnectFocusEvents();

  bool PageShown() const;
  void ShowGridPage();
  // The grid's rows change only through ShowRows, which keeps the undo
  // history true to the rows (see there).
  static int RowsFor(int entries);
  bool GridHoldsWords() const;
  void ShowEmptyGrid();
  // Shows the grid from its first row, with the first word cell current.
  void ShowFromFirstRow();
  void MarkChanged(int code);
  static GridRows RowsOf(const StringList& words, const StringList& clues, int rowCount);
  GridRows ShownRows() const;
  void ShowRows(const GridRows& rows, const QString& stepName = {});
  void PutRows(const GridRows& rows);
  // A cell's text; an error names the cell when Windows-1252 cannot hold it.
  std::string CellBytes(int row, int col) const;
  void WriteRowNumbers();
  QFont RowNumberFont() const;
  int NumberColumnWidth() const;
  void FinishEditing();
  void EditCell(const QModelIndex& index, const QString& text);
  void RunSearchDialog(bool findOnly);

  // Folders and paths below are UTF-8 bytes.
  std::string DialogFolder() const;
  void TakeChosenFolder(const std::string& folder);
  bool RefuseOlderFormat(const QString& path);
  Saved WriteChosenFile(const QString& path);
  void WriteHtmlTable(const std::string& path);
  void WriteListFile(const std::string& folder, const std::string& name, const std::string& ext);
  void OpenSudokuFile(const std::string& path);

  // The teacher answered No to saving the changes now in the list.
  bool WLChangesDeclined = false;

  WordListWindowParts parts_;
  std::unique_ptr<WordListHost> host_;
  QObject* focus_watch_ = nullptr;
  QObject* shown_watch_ = nullptr;
};

}  // namespace lexivane
