#pragma once

#include <stdexcept>
#include <string>

namespace lexivane {

// An error the user should read: its message is shown as it stands, and a
// file error names the file. The message is UTF-8, as the paths it names
// are; a Windows-1252 text joins it through Cp1252ToUtf8.
class AppError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lexivane
