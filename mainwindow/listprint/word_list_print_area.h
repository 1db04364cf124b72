#pragma once

#include <memory>

#include "mainwindow/listprint/word_list_print_toolbar.h"

namespace lexivane {

class AreaCalls;
class TMainForm;

// The word list print page: its toolbar, preview and print loop.
class WordListPrintArea {
 public:
  explicit WordListPrintArea(TMainForm& form);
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

  TMainForm& form_;
  std::unique_ptr<AreaCalls> calls_;
  bool showingPage_ = false;
  // The font box shows the puzzle page's font; no change of its own.
  bool followingPuzzleFont_ = false;
};

}  // namespace lexivane
