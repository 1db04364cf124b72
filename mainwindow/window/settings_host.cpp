#include "mainwindow/settings/settings_host.h"

#include "mainwindow/window/form_hosts.h"
#include "mainwindow/window/main_form.h"

namespace lexivane {
namespace {

class FormSettings : public SettingsHost {
 public:
  explicit FormSettings(TMainForm& form) : form_(form) {}

  void SaveAllSettings1Click() override { form_.SaveAllSettings1Click(); }
  bool InitDone() const override { return lexivane::InitDone; }

 private:
  TMainForm& form_;
};

}  // namespace

std::unique_ptr<SettingsHost> FormSettingsHost(TMainForm& form) {
  return std::make_unique<FormSettings>(form);
}

}  // namespace lexivane
