/*
 * Adapts TMainForm to OutputHost. FormOutputSide keeps only a reference to the form and passes
 * each request on to the form, its Puzzle area, or PuzzleArea's static check. FormOutputParts
 * hands over the widgets the output side draws into. Puz and ClipboardMemo are dereferenced, so
 * both must exist beforehand.
 */
#include "mainwindow/output/output_host.h"

#include "mainwindow/output/activity_output.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/window/form_hosts.h"
#include "mainwindow/window/main_form.h"

namespace lexivane {

class FormOutputSide : public OutputHost {
 public:
  explicit FormOutputSide(TMainForm& form) : form_(form) {}

  void SaveAllSettings1Click() override { form_.SaveAllSettings1Click(); }
  bool LayoutExtendedByAddition() const override {
    return PuzzleArea::LayoutExtendedByAddition();
  }
  void ShowPlacedLayout() override { form_.Puzzle->ShowPlacedLayout(); }

 private:
  TMainForm& form_;
};

std::unique_ptr<OutputHost> FormOutputHost(TMainForm& form) {
  return std::make_unique<FormOutputSide>(form);
}

OutputWindowParts FormOutputParts(TMainForm& form) {
  return {.window = form,
          .Puz = *form.Puz,
          .ActBitmap = form.ActBitmap,
          .ClipboardMemo = *form.ClipboardMemo};
}

}  // namespace lexivane
