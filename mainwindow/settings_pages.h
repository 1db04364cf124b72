#pragma once

namespace lexivane {

class TMainForm;

// The instructions page, the preferences page, help and the version check.
class SettingsPages {
 public:
  explicit SettingsPages(TMainForm& form);
  ~SettingsPages();

  void InstructionsToGrid();
  // Fills the preference controls from the settings.
  void FillPreferences();

 private:
  TMainForm& form_;
};

}  // namespace lexivane
