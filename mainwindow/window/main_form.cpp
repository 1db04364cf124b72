#include "mainwindow/window/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/output/activity_output.h"
#include "mainwindow/output/output_host.h"
#include "mainwindow/common/area_calls.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/common/hint_handler.h"
#include "mainwindow/common/job_choices.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/preview/page_preview.h"
#include "mainwindow/preview/preview_host.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/puzzle/puzzle_host.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "mainwindow/settings/instructions_page.h"
#include "mainwindow/settings/preferences_page.h"
#include "mainwindow/settings/settings_host.h"
#include "mainwindow/settings/settings_pages.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "mainwindow/wordlist/word_list_host.h"
#include "mainwindow/window/form_hosts.h"
#include "mainwindow/window/window_geometry.h"
#include "mainwindow/listprint/word_list_print_area.h"
#include "pages/print_object.h"
#include "pages/qt_path.h"
#include "pages/qt_text.h"
#include "platform/messages.h"
#include "platform/start_state.h"

// The pictures live in a static library, whose resources must be named once.
static void LoadProgramResources() { Q_INIT_RESOURCE(resources); }

namespace lexivane {

TMainForm* MainForm = nullptr;
TPrintObject* PrintObj = nullptr;
bool ResizeNoticeShown = false;
bool InitDone = false;

namespace {

const StartStateReset kResetWindowState(
    [] { ResetToZero(MainForm, PrintObj, ResizeNoticeShown, InitDone, ActPageReady); });

// A folder that is not absolute (a malformed user-dirs.dirs gives one) would
// be made wherever the program was started.
QString UserDocumentsFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir::isAbsolutePath(folder) ? folder : QDir::homePath() + "/Documents";
}

QString UserConfigFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (folder.isEmpty()) folder = QDir::homePath() + "/.config";
  return folder;
}

// A folder that cannot be made is reported by the first file written there.
std::string MakeFolder(const std::string& folder) {
  QDir().mkpath(PathToQString(folder));
  return AddTrailingBackslash(folder);
}

// The design width, or more where the widest text the pane shows needs it:
// five-digit counts show whole whatever face stands in for Arial.
void FitPaneWidth(QLabel& pane, int designWidth, const QString& widest) {
  pane.setText(widest);
  pane.setFixedWidth(std::max(designWidth, pane.sizeHint().width()));
  pane.clear();
}

void FreeSharedLists() {
  ClearWordLists();
  for (StringList* list : {&InstList, &PuzPlacedWords, &PuzPlacedClues, &TextOutList})
    list->clear();
}

}  // namespace

TMainForm::TMainForm() : Puz(std::make_unique<PuzzlePageUi>()),
                         WLCanvas(std::make_unique<WordListPrintCanvas>()) {
  LoadProgramResources();
  MainForm = this;
  setWindowTitle("Lexivane");
  setGeometry(DesignArea(*this));
  // The few messages from below the window come up as plain notices.
  SetMessageHandler([](const std::string& text) { Dialogs().Notice(ToQString(text)); });
  BuildMainMenu();
  BuildPages();
  BuildStatusBar();
  NameParts();
  FormCreate();
  CreateTips();
  CreateAreas();
  ConnectOwnCommands();
}

TMainForm::~TMainForm() {
  FormDestroy();
  SetMessageHandler({});
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate() {
  InitGlobals();
  ProgramDir = AddTrailingBackslash(PathFromQString(QCoreApplication::applicationDirPath()));
  DocumentsDir = AddTrailingBackslash(PathFromQString(UserDocumentsFolder())) + "Quenfar";
  TipsShown = false;
  GetOSMajorVersion();
  // The settings live in the user's configuration folder whatever the system's version.
  SettingsDir = AddTrailingBackslash(PathFromQString(UserConfigFolder())) + "Quenfar";
  HintsOn = true;
  // The desktop still sends hints while the window's widgets are torn down.
  InstallHintHandler(*this, [this](const QString& hint) {
    if (MainForm == this) ShowHintInStatusBar(hint);
  });
  DocumentsDir = MakeFolder(DocumentsDir);
  SettingsDir = MakeFolder(SettingsDir);
  // A settings file that cannot be read or written is reported, and the
  // program starts on what it has; an unreadable file is never overwritten.
  RunCommand([] {
    LoadSettings();
    SaveSettings();
  });
  SetHintPause(HintPause);
  InitDone = false;
  WLModified = 0;
  PrintObj = new TPrintObject;
  ActBitmap = QImage();
  WLBitmap = QImage();
}

void TMainForm::FormDestroy() {
  FreeSharedLists();
  delete PrintObj;
  PrintObj = nullptr;
  ActBitmap = QImage();
  WLBitmap = QImage();
}

void TMainForm::CreateAreas() {
  Preview = std::make_unique<PagePreview>(FormPreviewParts(*this), FormPreviewHost(*this));
  WordList = std::make_unique<WordListArea>(FormWordListParts(*this), FormWordListHost(*this));
  Puzzle = std::make_unique<PuzzleArea>(FormPuzzleParts(*this), FormPuzzleHost(*this));
  Output = std::make_unique<ActivityOutput>(FormOutputParts(*this), FormOutputHost(*this),
                                            FormAreaCalls(*this));
  WLPrint =
      std::make_unique<WordListPrintArea>(FormWordListPrintParts(*this), FormAreaCalls(*this));
  Settings = std::make_unique<SettingsPages>(FormSettingsParts(*this), FormSettingsHost(*this));
}

void TMainForm::BuildPages() {
  auto* MainPnl = new QWidget(this);
  auto* layout = new QVBoxLayout(MainPnl);
  layout->setContentsMargins(0, 0, 0, 0);
  MainPageControl = new QStackedWidget(MainPnl);
  layout->addWidget(MainPageControl);
  setCentralWidget(MainPnl);

  AboutPg = new QWidget;
  BuildWelcomePage();
  WLGridPage = new QWidget;
  auto* wlLayout = new QVBoxLayout(WLGridPage);
  wlLayout->setContentsMargins(0, 0, 0, 0);
  WLEditControl = new QStackedWidget(WLGridPage);
  wlLayout->addWidget(WLEditControl);
  WLGridPg = new QWidget;
  WLPrintPg = new QWidget;
  WLEditControl->addWidget(WLGridPg);
  WLEditControl->addWidget(WLPrintPg);
  BuildWordListPrintCanvas(WLPrintPg, *WLCanvas);
  PreferencesPg = new QWidget;
  InstructionsPg = new QWidget;
  PrintActPg = new QWidget;
  BuildPuzzlePage(PrintActPg, *Puz);
  TabSheet1 = new QWidget;
  auto* memoLayout = new QVBoxLayout(TabSheet1);
  ClipboardMemo = new QPlainTextEdit(TabSheet1);
  memoLayout->addWidget(ClipboardMemo);
  for (QWidget* page : {AboutPg, WLGridPage, PreferencesPg, InstructionsPg, PrintActPg, TabSheet1})
    MainPageControl->addWidget(page);
}

void TMainForm::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(false);
  StatusWL = new QLabel("NONE");
  StatusJ = new QLabel;
  StatusWC = new QLabel;
  StatusReg = new QLabel;
  // The panes' widths were made for this small face; the desktop's font
  // would cut "25 Words Available" short.
  QFont paneFont("Arial");
  paneFont.setPointSize(8);
  for (QLabel* pane : {StatusWL, StatusJ, StatusWC, StatusReg}) {
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setFont(paneFont);
  }
  StatusWL->setFixedWidth(181);
  FitPaneWidth(*StatusJ, 106, "99999 Words Available");
  FitPaneWidth(*StatusWC, 91, "99999 Words Used");
  for (QLabel* pane : {StatusWL, StatusJ, StatusWC}) bar->addWidget(pane);
  bar->addWidget(StatusReg, 1);
}

void TMainForm::ConnectOwnCommands() {
  // Both leave the puzzle page and its activity, which a job is printing.
  ConnectRefusedDuringJob(Preferences1, &QAction::triggered, this,
                          [this] { Preferences1Click(); });
  ConnectRefusedDuringJob(Instructions1, &QAction::triggered, this,
                          [this] { Instructions1Click(); });
  ConnectCommand(About1, &QAction::triggered, this, [this] { About1Click(); });
  ConnectCommand(SaveAllSettings1, &QAction::triggered, this, [this] { SaveAllSettings1Click(); });
  ConnectCommand(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
}

void TMainForm::UpdateStatusBar() {
  if (WLWordCount == 0) {
    WLName1.clear();
    StatusWL->setText("Word List not opened yet.");
  } else {
    StatusWL->setText(PathToQString(WLName1 + WordListExt));
  }
  if (!SavedWLName1.empty())
    StatusJ->clear();
  else
    StatusJ->setText(QString::number(WLWordCount) + " Words Available");
}

// The long part of the hint now current; empty while none is.
void TMainForm::ShowHintInStatusBar(const QString& hint) { StatusReg->setText(hint); }

bool TMainForm::WordListPageShown() const {
  return MainPageControl->currentWidget() == WLGridPage;
}

void TMainForm::ShowPage(QWidget* page, const QString& caption) {
  MainPageControl->setCurrentWidget(page);
  setWindowTitle(caption);
}

void TMainForm::Preferences1Click() {
  Settings->Preferences->ShowCurrentSettings();
  ShowPage(PreferencesPg, ToQString(ProductTitle + " - Preferences"));
  CurActivity = kActNone;
  PrevActivity = kActNone;
}

void TMainForm::Instructions1Click() {
  ShowPage(InstructionsPg, ToQString(ProductTitle + " - Instructions"));
  Settings->Instructions->InstTable->TakeKeyboard();  // also when it was shown already
  CurActivity = kActNone;
  PrevActivity = kActNone;
}

void TMainForm::About1Click() {
  ShowPage(AboutPg, ToQString(ProductTitle + " from QUENFAR Computing"));
}

void TMainForm::SaveAllSettings1Click() {
  const QRect inner = geometry();
  MFWidth = inner.width();
  MFHeight = inner.height();
  MFTop = inner.top();
  MFLeft = inner.left();
  SaveSettingsAsChosen();
}

}  // namespace lexivane
