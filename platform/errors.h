#pragma once

#include <stdexcept>
#include <string>

namespace lexivane {

// An error the user should read: its message is shown as it stands, and a
// file error names the file.
class AppError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lexivane
