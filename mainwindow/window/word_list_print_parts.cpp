/*
 * Gathers what the word list print area works with: its canvas and bitmap, the page stacks that
 * lead to the print page, the two print menu actions, and buttons owned by the word list area and
 * the puzzle page. WLCanvas and Puz are dereferenced and WordList is read, so all three must exist
 * before this is called.
 */
#include "mainwindow/listprint/word_list_print_area.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "mainwindow/window/form_hosts.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/wordlist/word_list_area.h"

namespace lexivane {

// The word list area is made first: its print buttons lead to this page.
WordListPrintWindowParts FormWordListPrintParts(TMainForm& form) {
  return {.window = &form,
          .WLCanvas = *form.WLCanvas,
          .WLBitmap = form.WLBitmap,
          .MainPageControl = form.MainPageControl,
          .WLGridPage = form.WLGridPage,
          .WLEditControl = form.WLEditControl,
          .WLGridPg = form.WLGridPg,
          .WLPrintPg = form.WLPrintPg,
          .PrintWordList1 = form.PrintWordList1,
          .PrinterSetUp1 = form.PrinterSetUp1,
          .PrintWLBtn = form.WordList->PrintWLBtn,
          .PrintWLSetUpBtn = form.WordList->PrintWLSetUpBtn,
          .EditWLBtn2 = form.Puz->EditWLBtn2,
          .ProgFontName = form.Puz->ProgFontName};
}

}  // namespace lexivane
