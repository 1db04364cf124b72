#pragma once

namespace lexivane {

// What the settings pages ask of the window.
class SettingsHost {
 public:
  virtual ~SettingsHost() = default;

  // The Settings menu's Save All Settings: the window's place and size too.
  virtual void SaveAllSettings1Click() = 0;
  // True once the window's first activation has filled it from the settings.
  virtual bool InitDone() const = 0;
};

}  // namespace lexivane
