#include "mainwindow/settings/settings_pages.h"

#include <QAction>

#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/common/help.h"
#include "mainwindow/settings/instructions_page.h"
#include "mainwindow/settings/preferences_page.h"
#include "mainwindow/settings/settings_host.h"
#include "mainwindow/settings/version_check.h"
#include "tips/tips.h"

namespace lexivane {

SettingsPages::SettingsPages(const SettingsWindowParts& parts, std::unique_ptr<SettingsHost> host)
    : Instructions(new InstructionsPage(parts.window, parts.InstructionsPg, *host)),
      Preferences(new PreferencesPage(parts.window, parts.PreferencesPg, *host)),
      parts_(parts),
      host_(std::move(host)) {
  ConnectCommand(parts_.Help2, &QAction::triggered, parts_.window, [this] { Help2Click(); });
  ConnectCommand(parts_.ShowTips1, &QAction::triggered, parts_.window,
                 [this] { ShowTips1Click(); });
  ConnectCommand(parts_.CheckCurrentVersion1, &QAction::triggered, parts_.window,
                 [this] { CheckCurrentVersion1Click(); });
}

SettingsPages::~SettingsPages() = default;

void SettingsPages::InstructionsToGrid() { Instructions->InstructionsToGrid(); }
void SettingsPages::FillPreferences() { Preferences->FillPreferences(); }

void SettingsPages::Help2Click() { OpenHelpContext(kHelpContents); }

// The dialog's "Show this dialog box next time" shows the setting as it is
// now, which the preferences page may have changed since the start; the
// page shows what the dialog's box then did to it.
void SettingsPages::ShowTips1Click() {
  parts_.Tips1.Options.setFlag(ofShowAtStart, ShowTips == 1);
  Dialogs().ShowTips(parts_.Tips1);
  Preferences->ShowCurrentSettings();
}

void SettingsPages::CheckCurrentVersion1Click() { lexivane::CheckCurrentVersion1Click(parts_.window); }

}  // namespace lexivane
