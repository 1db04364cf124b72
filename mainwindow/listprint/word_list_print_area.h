#pragma once

// The word list print area: the page that previews and prints the list. It
// asks the window and the other areas only through AreaCalls.

#include <memory>
#include <string>

#include "mainwindow/listprint/word_list_print_toolbar.h"

class QAction;
class QFontComboBox;
class QImage;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace lexivane {

class AreaCalls;
struct WordListPrintCanvas;

// The window's widgets the word list print page builds into or connects to.
struct WordListPrintWindowParts {
  QWidget* window;  // its title names the tab shown; repainted with the preview
  WordListPrintCanvas& WLCanvas;
  QImage& WLBitmap;  // the preview page, drawn here, shown by the canvas
  QStackedWidget* MainPageControl;
  QWidget* WLGridPage;
  QStackedWidget* WLEditControl;  // WLGridPg, WLPrintPg
  QWidget* WLGridPg;
  QWidget* WLPrintPg;
  QAction* PrintWordList1;
  QAction* PrinterSetUp1;
  // The word list page's print buttons.
  QToolButton* PrintWLBtn;
  QToolButton* PrintWLSetUpBtn;
  // The puzzle page's controls this page shares.
  QToolButton* EditWLBtn2;
  QFontComboBox* ProgFontName;
};

// The word list print page: its toolbar, preview and print loop.
class WordListPrintArea {
 public:
  WordListPrintArea(const WordListPrintWindowParts& parts, std::unique_ptr<AreaCalls> calls);
  ~WordListPrintArea();

  void RefreshWordListPreview();
  void PaginateWordList();

  void PrintWLBtnClick();
  void PrintWLSetUpBtnClick();
  void WLPrintPgEnter();
  void WLPrintBtnClick();
  void WLCancelPrnBtnClick();
  void WLPreviewBtnClick();
  void WLPrevPageBtnClick();
  void WLNextPageBtnClick();
  void WLFontSizeChange();
  void ListFontNameChange();
  void EditWLBtnClick();

  WordListPrintToolBar Bar;

 private:
  void ConnectControls();
  void FillFontControls();
  // Draws page WLPageNo into the preview in mode WLPrintMode.
  void DrawPreviewPage();
  // Shows `page` again, or the last page when the count went below it.
  void ShowPreviewPage(int page);
  // Shows a tab of the word list page, the window's title naming it.
  void ShowTab(QWidget* tab, const std::string& page);

  WordListPrintWindowParts parts_;
  std::unique_ptr<AreaCalls> calls_;
  bool showingPage_ = false;
  // The font box shows the puzzle page's font; no change of its own.
  bool followingPuzzleFont_ = false;
};

}  // namespace lexivane
