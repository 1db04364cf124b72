#pragma once

namespace lexivane {

// What the settings pages ask of the window.
class SettingsHost {
 public:
  virtual ~SettingsHost() = default;

  // The Settings menu's Save All Settings: the window's place and size too.
  virtual void SaveAllSettings1Click() = 0;
  // The window has finished starting: the spell checker may be asked.
  virtual bool StartUpDone() const = 0;
};

}  // namespace lexivane
