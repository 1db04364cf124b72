#pragma once

namespace lexivane {

class InstructionsPage;
class PreferencesPage;
class TMainForm;
class TTips;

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
  // The window's tips of the day, shown by Help > Show Tips and at start.
  TTips* Tips1 = nullptr;

 private:
  TMainForm& form_;
};

}  // namespace lexivane
