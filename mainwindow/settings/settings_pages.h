#pragma once

namespace lexivane {

class InstructionsPage;
class PreferencesPage;
class TMainForm;

// The instructions page, the preferences page, help and the version check.
class SettingsPages {
 public:
  explicit SettingsPages(TMainForm& form);
  ~SettingsPages();

  void InstructionsToGrid();
  // Fills the preference controls from the settings.
  void FillPreferences();

  void Help2Click();
  void ShowTips1Click();
  void CheckCurrentVersion1Click();

  // Owned by the window.
  InstructionsPage* Instructions = nullptr;
  PreferencesPage* Preferences = nullptr;

 private:
  TMainForm& form_;
};

}  // namespace lexivane
