#pragma once

// Shared set-up for the tests of the instructions and preferences pages:
// the real window with its settings pages, the settings file's values, and
// the texts a crossword page draws.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/settings/instructions_page.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/settings/preferences_page.h"
#include "mainwindow/settings/settings_pages.h"
#include "pages/activity_page.h"
#include "platform/ini_file.h"
#include "tests/pages/page_surface.h"
#include "tests/pages/puzzle_fixture.h"

namespace lexivane::test {

class SettingsPagesTest : public ::testing::Test {
 protected:
  InstructionsPage& Inst() { return *form.Settings->Instructions; }
  PreferencesPage& Prefs() { return *form.Settings->Preferences; }

  // The instruction cell of row r (1 to 9).
  QTableWidgetItem* InstCell(int r) { return Inst().InstTable->item(r - 1, 2); }

  // Shows the window on `page`, active, so the focus can move as a user moves it.
  void ShowActive(QAction* page) {
    form.show();
    page->trigger();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QCoreApplication::processEvents();
  }

  static std::string SavedValue(const std::string& section, const std::string& key) {
    return IniFile(SettingsDir + kSettingsFileName).ReadString(section, key, "<missing>");
  }

  // Every text page 1 of the small crossword draws, as the given copy.
  static std::vector<Drawn> CrosswordTexts(int whichForm) {
    UseLetterPdfPrinter();
    UseSmallLayout(kActCrossword);
    WhichForm = whichForm;
    RecordingPage page(100);
    DrawActivityPage(page.painter(), 1, 850, 1100, kPreviewPage, 100, 100);
    return page.texts();
  }

  static bool Drew(const std::vector<Drawn>& texts, const std::string& text) {
    for (const Drawn& d : texts)
      if (d.text == text) return true;
    return false;
  }

  TMainForm form;
};

}  // namespace lexivane::test
