#include "mainwindow/settings/settings_pages.h"

#include <QAction>

#include "data/globals.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/common/help.h"
#include "mainwindow/settings/instructions_page.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/settings/preferences_page.h"
#include "mainwindow/settings/version_check.h"

namespace lexivane {

SettingsPages::SettingsPages(TMainForm& form)
    : Instructions(new InstructionsPage(form)),
      Preferences(new PreferencesPage(form)),
      form_(form) {
  ConnectCommand(form_.Help2, &QAction::triggered, &form_, [this] { Help2Click(); });
  ConnectCommand(form_.ShowTips1, &QAction::triggered, &form_, [this] { ShowTips1Click(); });
  ConnectCommand(form_.CheckCurrentVersion1, &QAction::triggered, &form_,
                 [this] { CheckCurrentVersion1Click(); });
}

SettingsPages::~SettingsPages() = default;

void SettingsPages::InstructionsToGrid() { Instructions->InstructionsToGrid(); }
void SettingsPages::FillPreferences() { Preferences->FillPreferences(); }

void SettingsPages::Help2Click() { OpenHelpContext(kHelpContents); }

void SettingsPages::ShowTips1Click() { Dialogs().ShowTips(*form_.Tips1); }

void SettingsPages::CheckCurrentVersion1Click() { lexivane::CheckCurrentVersion1Click(&form_); }

}  // namespace lexivane
