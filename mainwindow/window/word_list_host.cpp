/*
 * Connects the word list area to the window. FormWordListSide turns its requests into changes on
 * the form's pages, caption and status panels. It forwards activity work to the Puzzle and Preview
 * areas and reports start-up progress from InitDone. FormWordListParts gives the area the grid
 * pages and the File and Edit menu actions it drives. Both keep the form by reference or pointer.
 */
#include "mainwindow/wordlist/word_list_host.h"

#include <QLabel>
#include <QStackedWidget>

#include "data/globals.h"
#include "mainwindow/preview/page_preview.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/window/form_hosts.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "pages/qt_text.h"

namespace lexivane {

class FormWordListSide : public WordListHost {
 public:
  explicit FormWordListSide(TMainForm& form) : form_(form) {}

  void SetCaption(const QString& caption) override { form_.setWindowTitle(caption); }
  void UpdateStatusBar() override { form_.UpdateStatusBar(); }
  // A new list name empties the words-available and words-used panels, which described the
  // previous list.
  void ShowListNameInStatusBar(const QString& name) override {
    form_.StatusWL->setText(name);
    form_.StatusJ->clear();
    form_.StatusWC->clear();
  }

  // Sets the main stack to the word list page with its caption, then the inner stack to the grid,
  // so both levels show the grid.
  void ShowGridPage() override {
    form_.ShowPage(form_.WLGridPage, ToQString(ProductTitle + " - Word List"));
    form_.WLEditControl->setCurrentWidget(form_.WLGridPg);
  }
  // True only when the word list page is up and its inner stack is on the grid, not on another
  // inner page.
  bool GridPageShown() const override {
    return form_.WordListPageShown() && form_.WLEditControl->currentWidget() == form_.WLGridPg;
  }
  bool WordListPageShown() const override { return form_.WordListPageShown(); }

  void ShowOpenedSudoku(const QString& caption) override {
    // Clearing the flag before the page shows makes ActivityPageReady report false until the
    // activity page is made ready again.
    ActPageReady = 0;
    form_.ShowPage(form_.PrintActPg, caption);
  }
  void ShowWithoutActivity() override { form_.Puzzle->ShowWithoutActivity(); }
  void LoadActivityOptions() override { form_.Puzzle->LoadActivityOptions(); }
  void RefreshActivityPreview() override { form_.Preview->RefreshActivityPreview(); }

  bool StartUpDone() const override { return InitDone; }

 private:
  TMainForm& form_;
};

std::unique_ptr<WordListHost> FormWordListHost(TMainForm& form) {
  return std::make_unique<FormWordListSide>(form);
}

WordListWindowParts FormWordListParts(TMainForm& form) {
  return {.window = &form,
          .WLGridPage = form.WLGridPage,
          .WLGridPg = form.WLGridPg,
          .NewWordList1 = form.NewWordList1,
          .Open1 = form.Open1,
          .Import1 = form.Import1,
          .Save1 = form.Save1,
          .SaveAs1 = form.SaveAs1,
          .Close1 = form.Close1,
          .EditWordList1 = form.EditWordList1,
          .Copy1 = form.Copy1,
          .Cut1 = form.Cut1,
          .Paste1 = form.Paste1};
}

}  // namespace lexivane
