#pragma once

// The settings area: the preferences and instructions pages, help and the
// version check. It asks the window only through SettingsHost.

#include <memory>

class QAction;
class QWidget;

namespace lexivane {

class InstructionsPage;
class PreferencesPage;
class SettingsHost;
class TTips;

// The window's widgets the settings pages build into or connect to.
struct SettingsWindowParts {
  QWidget* window;  // owns the pages' objects and the version dialog
  QWidget* InstructionsPg;
  QWidget* PreferencesPg;
  QAction* Help2;
  QAction* ShowTips1;
  QAction* CheckCurrentVersion1;
  TTips& Tips1;
};

// The instructions page, the preferences page, help and the version check.
class SettingsPages {
 public:
  SettingsPages(const SettingsWindowParts& parts, std::unique_ptr<SettingsHost> host);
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
  SettingsWindowParts parts_;
  std::unique_ptr<SettingsHost> host_;
};

}  // namespace lexivane
