#pragma once

#include <QImage>
#include <QMainWindow>

#include <memory>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;

namespace lexivane {

class ActivityOutput;
class PagePreview;
class PuzzleArea;
class SettingsPages;
class TPrintObject;
class TTips;
class WordListArea;
class WordListPrintArea;
struct PuzzlePageUi;
struct WordListPrintCanvas;

// The program's one window. Its pages are switched only by commands; each
// area of work (word list editing, the puzzle page, printing, the settings
// pages) keeps its controls and handlers in a class of its own, which the
// window creates and which reaches the shared controls through it.
class TMainForm : public QMainWindow {
 public:
  TMainForm();
  ~TMainForm() override;

  // Shared by every area.
  void UpdateStatusBar();
  void ShowHintInStatusBar(const QString& hint);
  void ShowPage(QWidget* page, const QString& caption);
  void Preferences1Click();
  void Instructions1Click();
  void About1Click();
  void SaveAllSettings1Click();

  // Start-up and shut-down.
  void FormActivate();
  void InitFormOnce();
  void ShowTipsAtStart();
  void AutoOpenWordList();
  void Exit1Click();
  void FormCloseQuery();
  // False when the list's changes were neither saved nor given up.
  bool FormClose();
  // The word list named on the command line, if any, in the bytes the
  // system gave it (UTF-8).
  std::string CommandLineList;

  // The page control and its pages, in order.
  QStackedWidget* MainPageControl = nullptr;
  QWidget* AboutPg = nullptr;
  QWidget* WLGridPage = nullptr;
  QStackedWidget* WLEditControl = nullptr;  // WLGridPg, WLPrintPg
  QWidget* WLGridPg = nullptr;
  QWidget* WLPrintPg = nullptr;
  QWidget* PreferencesPg = nullptr;
  QWidget* InstructionsPg = nullptr;
  QWidget* PrintActPg = nullptr;
  QWidget* TabSheet1 = nullptr;
  QPlainTextEdit* ClipboardMemo = nullptr;

  // Welcome page.
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;

  // Status bar panes.
  QLabel* StatusWL = nullptr;
  QLabel* StatusJ = nullptr;
  QLabel* StatusWC = nullptr;
  QLabel* StatusReg = nullptr;

  // Main menu.
  QMenu* File1 = nullptr;
  QAction* NewWordList1 = nullptr;
  QAction* Open1 = nullptr;
  QAction* Import1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* Close1 = nullptr;
  QAction* PrintWordList1 = nullptr;
  QAction* PrinterSetUp1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Edit1 = nullptr;
  QAction* EditWordList1 = nullptr;
  QAction* Copy1 = nullptr;
  QAction* Cut1 = nullptr;
  QAction* Paste1 = nullptr;
  QMenu* Puzzles1 = nullptr;
  QAction* CrosswordPuzzle1 = nullptr;
  QAction* KrissKrossClues1 = nullptr;
  QAction* KrissKrossFirstLetter1 = nullptr;
  QAction* KrissKrossWords1 = nullptr;
  QAction* SudokuPuzzle1 = nullptr;
  QMenu* Settings1 = nullptr;
  QAction* Preferences1 = nullptr;
  QAction* Instructions1 = nullptr;
  QAction* SaveAllSettings1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* Help2 = nullptr;
  QAction* ShowTips1 = nullptr;
  QAction* CheckCurrentVersion1 = nullptr;
  QAction* About1 = nullptr;

  // The puzzle page's shared controls and the word list print page's canvas.
  std::unique_ptr<PuzzlePageUi> Puz;
  std::unique_ptr<WordListPrintCanvas> WLCanvas;

  // The areas of work, each with its own controls and handlers.
  std::unique_ptr<PagePreview> Preview;
  std::unique_ptr<WordListArea> WordList;
  std::unique_ptr<PuzzleArea> Puzzle;
  std::unique_ptr<ActivityOutput> Output;
  std::unique_ptr<WordListPrintArea> WLPrint;
  std::unique_ptr<SettingsPages> Settings;

  // The tips of the day.
  TTips* Tips1 = nullptr;
  void Tips1ShowAgainCheckBoxClick(bool AChecked);

  // Private state of the window, public for the areas and the tests.
  bool TipsShown = false;
  QImage ActBitmap;
  QImage WLBitmap;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void PlaceWindow();
  void ShowStartPage();
  void InitGrids();
  void InitWordListPrintFont();
  void TakeStartupListName();
  void FormCreate();
  void FormDestroy();
  void BuildPages();
  void BuildWelcomePage();
  void BuildStatusBar();
  void BuildMainMenu();
  void NameParts();
  void ConnectOwnCommands();
  void CreateAreas();
  void CreateTips();
};

extern TMainForm* MainForm;
extern TPrintObject* PrintObj;
extern bool ResizeNoticeShown;
extern bool InitDone;
extern std::string WLPath;  // the list tried at start-up, UTF-8 bytes

}  // namespace lexivane
