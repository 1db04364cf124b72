/*
 * The constructor keeps the form reference; both fill calls pass their page's name to NotBuilt.
 */
#include "mainwindow/settings_pages.h"

#include "mainwindow/not_built.h"

namespace lexivane {

SettingsPages::SettingsPages(TMainForm& form) : form_(form) {}
SettingsPages::~SettingsPages() = default;

void SettingsPages::InstructionsToGrid() { NotBuilt("The instructions page"); }
void SettingsPages::FillPreferences() { NotBuilt("The preferences page"); }

}  // namespace lexivane
