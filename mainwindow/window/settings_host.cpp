/*
 * Adapts TMainForm to SettingsHost. Saving is forwarded to the form's SaveAllSettings1Click, and
 * start-up progress comes from the global InitDone. FormSettingsParts gives the settings area the
 * two settings pages, three Help menu actions and the tips object, which must already exist.
 */
#include "mainwindow/settings/settings_host.h"

#include "mainwindow/settings/settings_pages.h"
#include "mainwindow/window/form_hosts.h"
#include "mainwindow/window/main_form.h"

namespace lexivane {

class FormSettingsSide : public SettingsHost {
 public:
  explicit FormSettingsSide(TMainForm& form) : form_(form) {}

  void SaveAllSettings1Click() override { form_.SaveAllSettings1Click(); }
  // InitDone is set at the end of InitFormOnce, so this stays false until the first activation has
  // built the window.
  bool StartUpDone() const override { return InitDone; }

 private:
  TMainForm& form_;
};

std::unique_ptr<SettingsHost> FormSettingsHost(TMainForm& form) {
  return std::make_unique<FormSettingsSide>(form);
}

SettingsWindowParts FormSettingsParts(TMainForm& form) {
  return {.window = &form,
          .InstructionsPg = form.InstructionsPg,
          .PreferencesPg = form.PreferencesPg,
          .Help2 = form.Help2,
          .ShowTips1 = form.ShowTips1,
          .CheckCurrentVersion1 = form.CheckCurrentVersion1,
          .Tips1 = *form.Tips1};
}

}  // namespace lexivane
