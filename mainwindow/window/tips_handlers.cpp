/*
 * Creates the tips dialog and keeps its show-at-start option in step with the ShowTips setting.
 * CreateTips must run before the others, since they dereference Tips1. ShowTipsAtStart shows the
 * tips at most once per run. The check box handler writes the user's choice back to the option and
 * the setting.
 */
#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/window/main_form.h"
#include "tips/main_window_tips.h"
#include "tips/tips.h"
#include "tips/tips_errors.h"

namespace lexivane {

void TMainForm::CreateTips() {
  Tips1 = new TTips(this);
  ConfigureMainWindowTips(*Tips1);
  Tips1->Title = ProductTitle + " Helpful Tips";
  // Tip errors open the shared error box; the widget argument is ignored.
  SetTipsErrorReporter(
      [](QWidget*, const std::string& message) { Dialogs().ErrorBox(QString::fromUtf8(message)); });
  connect(Tips1, &TTips::OnShowAgainCheckBoxClick, this,
          [this](QObject*, bool checked) { Tips1ShowAgainCheckBoxClick(checked); });
}

void TMainForm::ShowTipsAtStart() {
  // TipsShown stops later activations from showing or changing the tips again.
  if (TipsShown) return;
  if (ShowTips == 1) {
    Tips1->Options |= ofShowAtStart;
    Dialogs().ShowTips(*Tips1);
  } else {
    Tips1->Options &= ~TTipsOptions(ofShowAtStart);
  }
  TipsShown = true;
}

void TMainForm::Tips1ShowAgainCheckBoxClick(bool AChecked) {
  if (AChecked)
    Tips1->Options |= ofShowAtStart;
  else
    Tips1->Options &= ~TTipsOptions(ofShowAtStart);
  // ShowTipsAtStart shows tips only for 1, so only 1 and 0 are written.
  ShowTips = AChecked ? 1 : 0;
}

}  // namespace lexivane
