#pragma once

// The window itself: it builds the pages, menus and status bar, creates
// the areas and answers their hosts (the *_host.cpp files here).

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
struct OutputWindowParts;
struct PreviewWindowParts;
struct PuzzlePageUi;
struct PuzzleWindowParts;
struct SettingsWindowParts;
struct WordListPrintCanvas;
struct WordListPrintWindowParts;
struct WordListWindowParts;

// The program's one window: its pages, menus and status bar. Each area of
// work (word list editing, the puzzle page, printing, the settings pages)
// keeps its controls and handlers in a class of its own in a folder of its
// own; the window creates the areas, hands each the parts it works on and
// answers what it asks through its host (the Form*Side classes).
class TMainForm : public QMainWindow {
 public:
  TMainForm();
  ~TMainForm() override;

  // The word list named on the command line, if any, in the bytes the
  // system gave it (UTF-8).
  std::string CommandLineList;

  // The steps the desktop and the menus start.
  void FormActivate();
  void Exit1Click();
  void SaveAllSettings1Click();
  void UpdateStatusBar();
  // The word list page is on, in either of its panes.
  bool WordListPageShown() const;
  void Tips1ShowAgainCheckBoxClick(bool AChecked);

  // The areas of work; tests reach an area's controls through it.
  std::unique_ptr<PagePreview> Preview;
  std::unique_ptr<WordListArea> WordList;
  std::unique_ptr<PuzzleArea> Puzzle;
  std::unique_ptr<ActivityOutput> Output;
  std::unique_ptr<WordListPrintArea> WLPrint;
  std::unique_ptr<SettingsPages> Settings;

  // The frames of the puzzle page and the word list print page, which the
  // window builds and the areas working on them share.
  std::unique_ptr<PuzzlePageUi> Puz;
  std::unique_ptr<WordListPrintCanvas> WLCanvas;
  // The pictures of the two previews, drawn by the areas.
  QImage ActBitmap;
  QImage WLBitmap;
  // The tips of the day.
  TTips* Tips1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window's side of the areas' hosts and parts.
  friend class FormCalls;
  friend class FormOutputSide;
  friend class FormPreviewSide;
  friend class FormPuzzleSide;
  friend class FormSettingsSide;
  friend class FormWordListSide;
  friend OutputWindowParts FormOutputParts(TMainForm& form);
  friend PreviewWindowParts FormPreviewParts(TMainForm& form);
  friend PuzzleWindowParts FormPuzzleParts(TMainForm& form);
  friend SettingsWindowParts FormSettingsParts(TMainForm& form);
  friend WordListWindowParts FormWordListParts(TMainForm& form);
  friend WordListPrintWindowParts FormWordListPrintParts(TMainForm& form);

  void ShowHintInStatusBar(const QString& hint);
  void ShowPage(QWidget* page, const QString& caption);
  void Preferences1Click();
  void Instructions1Click();
  void About1Click();

  // Start-up and shut-down.
  void InitFormOnce();
  void ShowTipsAtStart();
  void AutoOpenWordList();
  void FormCloseQuery();
  // False when the list's changes were neither saved nor given up.
  bool FormClose();
  void PlaceWindow();
  void ShowStartPage();
  void InitGrids();
  void InitWordListPrintFont();
  void TakeStartupListName();
  void OpenLastList();
  void FormCreate();
  void FormDestroy();

  // Building the window.
  void BuildPages();
  void BuildWelcomePage();
  void BuildStatusBar();
  void BuildMainMenu();
  void NameParts();
  void ConnectOwnCommands();
  void CreateAreas();
  void CreateTips();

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

  bool TipsShown = false;
  // Exit has asked about the list already; the closing it starts asks no more.
  bool ListQuestionAsked = false;
};

extern TMainForm* MainForm;
extern TPrintObject* PrintObj;
extern bool ResizeNoticeShown;
extern bool InitDone;
extern std::string WLPath;  // the list tried at start-up, UTF-8 bytes

}  // namespace lexivane
