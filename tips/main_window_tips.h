#pragma once

namespace lexivane {

class TTips;

// The main window's tips of the day: its thirteen tips, options, fonts and
// heading. The window connects OnShowAgainCheckBoxClick itself.
void ConfigureMainWindowTips(TTips& tips);

}  // namespace lexivane
