#pragma once

#include <functional>
#include <string>

namespace lexivane {

// The few routines below the main window that tell the user something
// themselves go through this hook. The main window installs its message
// box here; until then, and after SetMessageHandler({}), the text goes to
// standard error.
using MessageHandler = std::function<void(const std::string&)>;

void ShowMessage(const std::string& text);
void SetMessageHandler(MessageHandler handler);

}  // namespace lexivane
