/*
 * Answers the AreaCalls interface from the main form: each call goes on to the area or menu action
 * that does the work, so an area can reach the others without knowing the form.
 */
#include "mainwindow/common/area_calls.h"

#include <QAction>

#include "mainwindow/window/main_form.h"
#include "mainwindow/preview/page_preview.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/wordlist/word_list_area.h"

namespace lexivane {

class FormCalls : public AreaCalls {
 public:
  explicit FormCalls(TMainForm& form) : form_(form) {}

  void ApplyPageGeometry() override { form_.Preview->ApplyPageGeometry(); }
  void RefreshActivityPreview() override { form_.Preview->RefreshActivityPreview(); }
  void ShrinkActivityToOnePage() override { form_.Puzzle->ShrinkActivityToOnePage(); }
  void SyncShrinkControls() override { form_.Puzzle->SyncShrinkControls(); }
  void ProgNewActBtnClick() override { form_.Puzzle->ProgNewActBtnClick(); }
  bool EnsureWordList() override { return form_.WordList->EnsureWordList(); }
  void CommitGridAgain() override { form_.WordList->GridToWordList(false); }
  // Saving triggers the Save menu action, so it takes the same path as the menu command.
  void SaveWordList() override { form_.Save1->trigger(); }

 private:
  // Only a reference is held, so the form must outlive every calls object made for it.
  TMainForm& form_;
};

std::unique_ptr<AreaCalls> FormAreaCalls(TMainForm& form) {
  return std::make_unique<FormCalls>(form);
}

}  // namespace lexivane
