/*
 * Lets the puzzle area act on the window without knowing TMainForm. FormPuzzleSide turns its
 * requests into changes on the form's caption, status bar, pages and repaint. It forwards list and
 * preview work to the WordList and Preview areas, and reads the printer and resize-notice flag
 * from globals. FormPuzzleParts hands over the puzzle page, its bitmap, the five puzzle menu
 * actions and the edit actions. The form is held by reference or pointer, and WordList, Preview
 * and Puz must exist before use.
 */
#include "mainwindow/puzzle/puzzle_host.h"

#include <QLabel>
#include <QStackedWidget>

#include "mainwindow/preview/page_preview.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/window/form_hosts.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/wordlist/word_list_area.h"

namespace lexivane {

class FormPuzzleSide : public PuzzleHost {
 public:
  explicit FormPuzzleSide(TMainForm& form) : form_(form) {}

  bool EnsureWordList() override { return form_.WordList->EnsureWordList(); }
  void RefreshActivityPreview() override { form_.Preview->RefreshActivityPreview(); }
  void ApplyPageGeometry() override { form_.Preview->ApplyPageGeometry(); }
  // Switches the main stack straight to the activity page; no caption is set here.
  void ShowPuzzlePage() override { form_.MainPageControl->setCurrentWidget(form_.PrintActPg); }
  void SetCaption(const QString& caption) override { form_.setWindowTitle(caption); }
  void UpdateStatusBar() override { form_.UpdateStatusBar(); }
  // The words-available panel is emptied, not given a zero count.
  void ClearWordsAvailable() override { form_.StatusJ->clear(); }
  void ShowWordsUsed(const QString& text) override { form_.StatusWC->setText(text); }
  void RepaintWindow() override { form_.update(); }
  int WindowHeight() const override { return form_.height(); }
  const TPrintObject& Printer() const override { return *PrintObj; }
  // Inside the class, the unqualified name would find this member function. The namespace prefix
  // reaches the global flag instead.
  bool ResizeNoticeShown() const override { return lexivane::ResizeNoticeShown; }
  void SetResizeNoticeShown() override { lexivane::ResizeNoticeShown = true; }

 private:
  TMainForm& form_;
};

std::unique_ptr<PuzzleHost> FormPuzzleHost(TMainForm& form) {
  return std::make_unique<FormPuzzleSide>(form);
}

PuzzleWindowParts FormPuzzleParts(TMainForm& form) {
  return {.window = &form,
          .page = *form.Puz,
          .ActBitmap = form.ActBitmap,
          .CrosswordPuzzle1 = form.CrosswordPuzzle1,
          .KrissKrossClues1 = form.KrissKrossClues1,
          .KrissKrossFirstLetter1 = form.KrissKrossFirstLetter1,
          .KrissKrossWords1 = form.KrissKrossWords1,
          .SudokuPuzzle1 = form.SudokuPuzzle1,
          .Copy1 = form.Copy1,
          .Cut1 = form.Cut1,
          .Paste1 = form.Paste1};
}

}  // namespace lexivane
