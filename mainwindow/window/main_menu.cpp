/*
 * Builds the window's menu bar of five menus: File, Edit, Puzzles, Settings and Help. Each entry
 * is made by Entry, which appends an action with its caption and gives it an object name equal to
 * the member that stores it. BuildMainMenu only creates the actions and stores their pointers on
 * the form. The Form…Parts functions copy those pointers, so this must run before any of them.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainwindow/widgets/menu_bar_keys.h"
#include "mainwindow/window/main_form.h"

namespace lexivane {
namespace {

// Appends an action at the end of `menu`. The `&` in a caption marks the Alt-key letter, and the
// object name lets the action be found by name with findChild.
QAction* Entry(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

}  // namespace

// Every entry exists from the start; each area connects the entries of its
// own commands.
void TMainForm::BuildMainMenu() {
  QMenuBar* bar = menuBar();
  KeepKeysFromIdleMenuBar(bar);
  // Menus appear on the bar in the order they are added. Within each menu, entries and separators
  // keep their order as listed.
  File1 = bar->addMenu("&File");
  NewWordList1 = Entry(File1, "NewWordList1", "&New Word List");
  Open1 = Entry(File1, "Open1", "&Open...");
  Import1 = Entry(File1, "Import1", "&Import");
  File1->addSeparator();
  Save1 = Entry(File1, "Save1", "&Save...");
  SaveAs1 = Entry(File1, "SaveAs1", "Sa&ve As");
  Close1 = Entry(File1, "Close1", "&Close");
  File1->addSeparator();
  PrintWordList1 = Entry(File1, "PrintWordList1", "&Print Word &List");
  PrinterSetUp1 = Entry(File1, "PrinterSetUp1", "Printer SetUp");
  File1->addSeparator();
  Exit1 = Entry(File1, "Exit1", "E&xit");

  Edit1 = bar->addMenu("&Edit");
  EditWordList1 = Entry(Edit1, "EditWordList1", "Edit Word List");
  Copy1 = Entry(Edit1, "Copy1", "&Copy");
  Cut1 = Entry(Edit1, "Cut1", "Cu&t ");
  Paste1 = Entry(Edit1, "Paste1", "&Paste");

  Puzzles1 = bar->addMenu("&Puzzles");
  CrosswordPuzzle1 = Entry(Puzzles1, "CrosswordPuzzle1", "Crossword &Puzzle");
  KrissKrossClues1 = Entry(Puzzles1, "KrissKrossClues1", "Kriss Kross / &Clues");
  KrissKrossFirstLetter1 = Entry(Puzzles1, "KrissKrossFirstLetter1", "Kriss Kross / &First Letter");
  KrissKrossWords1 = Entry(Puzzles1, "KrissKrossWords1", "Kriss Kross / &Words");
  SudokuPuzzle1 = Entry(Puzzles1, "SudokuPuzzle1", "&Sudoku Puzzle");

  Settings1 = bar->addMenu("&Settings");
  Preferences1 = Entry(Settings1, "Preferences1", "&Preferences");
  Instructions1 = Entry(Settings1, "Instructions1", "&Instruction Text");
  SaveAllSettings1 = Entry(Settings1, "SaveAllSettings1", "&Save All Settings");

  Help1 = bar->addMenu("&Help");
  Help2 = Entry(Help1, "Help2", "&Help");
  ShowTips1 = Entry(Help1, "ShowTips1", "Show Tips");
  CheckCurrentVersion1 = Entry(Help1, "CheckCurrentVersion1", "Check Current Version");
  About1 = Entry(Help1, "About1", "About");
}

}  // namespace lexivane
