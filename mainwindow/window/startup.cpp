#include <QApplication>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QSpinBox>
#include <QLabel>
#include <QStackedWidget>

#include <filesystem>
#include <system_error>

#include "data/file_path.h"
#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/settings/instructions_page.h"
#include "mainwindow/listprint/word_list_print_area.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/preview/page_preview.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "mainwindow/settings/settings_pages.h"
#include "mainwindow/window/window_geometry.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "pages/qt_path.h"
#include "pages/qt_text.h"
#include "platform/file_io.h"

namespace lexivane {
namespace {

// A list named from the working folder is kept by its whole path: an empty
// folder would mean the documents folder to every later save.
std::string AbsoluteListPath(const std::string& given) {
  namespace fs = std::filesystem;
  if (fs::path(given).is_absolute()) return given;
  std::error_code ec;
  const fs::path path = fs::absolute(given, ec);
  if (ec) return given;
  const fs::path folder = fs::weakly_canonical(path.parent_path(), ec);
  return ec ? path.string() : (folder / path.filename()).string();
}

}  // namespace

std::string WLPath;

// A step that fails is reported and the others still run.
void TMainForm::FormActivate() {
  RunCommand([this] { InitFormOnce(); });
  RunCommand([this] { ShowTipsAtStart(); });
  RunCommand([this] { AutoOpenWordList(); });
}

void TMainForm::InitFormOnce() {
  if (InitDone) return;
  setWindowTitle(ToQString(ProductTitle));
  PlaceWindow();
  Settings->FillPreferences();
  InitGrids();
  ProductName->setText(ToQString(ProductTitle));
  // The page controls are stacks without tabs: only commands switch pages.
  ResizeNoticeShown = false;
  Puz->ProgLMargin->setValue(LeftMargin);
  Puz->ProgRMargin->setValue(RightMargin);
  Puz->ProgTMargin->setValue(TopMargin);
  Puz->ProgBMargin->setValue(BottomMargin);
  // A printer that cannot be measured leaves the previews on the layout's
  // paper; the rest of the window is made all the same.
  RunCommand([this] { Preview->ApplyPageGeometry(); });
  InitWordListPrintFont();
  ShowStartPage();
  InitDone = true;
}

// With a list remembered the puzzle page comes first, showing the options of
// the last activity as when the teacher goes there without choosing one,
// not the controls' bare limits.
void TMainForm::ShowStartPage() {
  if (WLName1.empty()) {
    MainPageControl->setCurrentWidget(WLGridPage);
    return;
  }
  Puzzle->ShowWithoutActivity();
}

// Both placements take the frame into account, so the title bar stays on
// the screen: without a kept geometry the window is centred again.
void TMainForm::PlaceWindow() {
  WaitUntilFramed(*this);
  if (FormLocation == 0) {
    MFWidth = DesignSize().width();
    MFHeight = DesignSize().height();
  } else if (const std::optional<QRect> remembered = AreaOnAScreen(
                 {MFLeft, MFTop, MFWidth, MFHeight}, FrameAround(*this), AvailableScreenAreas())) {
    setGeometry(*remembered);
    return;
  }
  setGeometry(DesignArea(*this));
}

void TMainForm::AutoOpenWordList() {
  if (AutoOpenDone == 1) return;
  try {
    TakeStartupListName();
    WLPath = LastListFolder + WLName1 + WordListExt;
    if (FileExists(FindFileIgnoringCase(WLPath))) OpenLastList();
  } catch (const std::exception& error) {
    Dialogs().Notice("Word List Read Error\n" + PathToQString(WLPath));
    Dialogs().ErrorBox(QString::fromUtf8(error.what()));
    ClearWordLists();
  }
  AutoOpenDone = 1;
}

// The list named on the command line, or else the last one used.
void TMainForm::TakeStartupListName() {
  if (!CommandLineList.empty()) {
    const FilePathParts parts = SplitFilePath(AbsoluteListPath(CommandLineList));
    WLDrive = parts.folder;
    LastListFolder = parts.folder;
    WLName1 = RemoveFileExt(parts.name);
    WordListExt = parts.ext;
  } else if (AutoLoadWL == 1 && !WLName1.empty()) {
    if (WLDrive.empty()) WLDrive = DocumentsDir;
    WLDrive = AddTrailingBackslash(WLDrive);
    if (LastListFolder.empty()) LastListFolder = DocumentsDir;
    LastListFolder = AddTrailingBackslash(LastListFolder);
    if (WordListExt.empty()) WordListExt = ".wlc";
  }
}

// The list is read from its own folder; the dialogs keep theirs, which the
// preferences page may have pointed elsewhere.
void TMainForm::OpenLastList() {
  const std::string dialogFolder = WLDrive;
  WLDrive = LastListFolder;  // the readers find the list by it
  try {
    WordList->LoadWordListFile();
  } catch (...) {
    WLDrive = dialogFolder;
    throw;
  }
  WLDrive = dialogFolder;
}

void TMainForm::InitGrids() {
  WordList->SetColumnWidths();
  Settings->Instructions->SetColumnWidths();
  Settings->InstructionsToGrid();
}

void TMainForm::InitWordListPrintFont() {
  WLPrint->Bar.ListFontName->setCurrentFont(QFont(ToQString(WLFontName)));
  WLPrint->Bar.WLFontSize->setValue(WLFontSize);
}

}  // namespace lexivane
