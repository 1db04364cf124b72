#pragma once

namespace lexivane {

// Opens the program's help page for a context number in the desktop's
// browser; tells the user where the page is when nothing can open it.
void OpenHelpContext(int context);

}  // namespace lexivane
