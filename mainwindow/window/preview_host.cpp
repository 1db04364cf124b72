/*
 * Adapts TMainForm to PreviewHost. Page readiness and the print object come from the globals
 * ActPageReady and PrintObj, while the shown page is asked of the form. FormPreviewParts gives the
 * preview the form, the puzzle page, the word list canvas and both bitmaps. Puz and WLCanvas must
 * exist first.
 */
#include "mainwindow/preview/preview_host.h"

#include "mainwindow/preview/page_preview.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/window/form_hosts.h"
#include "mainwindow/window/main_form.h"

namespace lexivane {

class FormPreviewSide : public PreviewHost {
 public:
  explicit FormPreviewSide(TMainForm& form) : form_(form) {}

  // ActPageReady is an int flag, so any nonzero value counts as ready.
  bool ActivityPageReady() const override { return ActPageReady != 0; }
  bool WordListPageShown() const override { return form_.WordListPageShown(); }
  // PrintObj is dereferenced as it stands, so it must be set before the preview asks for it.
  TPrintObject& PrintObject() override { return *PrintObj; }

 private:
  TMainForm& form_;
};

std::unique_ptr<PreviewHost> FormPreviewHost(TMainForm& form) {
  return std::make_unique<FormPreviewSide>(form);
}

PreviewWindowParts FormPreviewParts(TMainForm& form) {
  return {.window = form,
          .Puz = *form.Puz,
          .WLCanvas = *form.WLCanvas,
          .ActBitmap = form.ActBitmap,
          .WLBitmap = form.WLBitmap};
}

}  // namespace lexivane
