#pragma once

#include <QPageSize>
#include <QPrinter>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

#include "data/globals.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "mainwindow/wordlist/word_list_area.h"
#include "pages/printer.h"
#include "tests/mainwindow/output/pdf_printer.h"
#include "tests/support/scripted_dialogs.h"

namespace lexivane::test {

inline std::string FixtureListFolder() { return std::string(LEXIVANE_FIXTURES) + "/wordlists/"; }

// Opens a ".wlc" list of the fixtures as the loaded word list.
inline void LoadFixtureList(TMainForm& form, const std::string& name) {
  WLDrive = FixtureListFolder();
  WLName1 = name;
  WordListExt = ".wlc";
  form.WordList->LoadWordListFile();
}

// Every run of two or more letters across and down in the trimmed grid, as
// the pages and the text export show words.
inline StringList LetterRuns() {
  StringList runs;
  auto take = [&runs](std::string& run) {
    if (run.size() >= 2) runs.push_back(run);
    run.clear();
  };
  std::string run;
  for (int row = PuzTop; row <= PuzBottom; ++row) {
    for (int col = PuzLeft; col <= PuzRight + 1; ++col) {
      const int cell = PuzLetterGrid.at(col).at(row);
      if (cell == kCellBlock || cell == kCellEmpty) take(run);
      else run += static_cast<char>(cell);
    }
  }
  for (int col = PuzLeft; col <= PuzRight; ++col) {
    for (int row = PuzTop; row <= PuzBottom + 1; ++row) {
      const int cell = PuzLetterGrid.at(col).at(row);
      if (cell == kCellBlock || cell == kCellEmpty) take(run);
      else run += static_cast<char>(cell);
    }
  }
  return runs;
}

// The real window on a letter-size PDF printer with a scripted facade, and
// the word lists of tests/fixtures/wordlists.
class PuzzlePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UsePdfPrinter(QPageSize::Letter);
    form_.Puz->PActCanvasPnl->setFixedWidth(546);
    ForgetWindowState();
  }
  // Also for the tests after this one: a window made later would rebuild
  // this test's puzzle as its controls are filled.
  void TearDown() override { ForgetWindowState(); }

  // The window's state that outlives a window within one test program.
  static void ForgetWindowState() {
    ActPageReady = 0;
    PuzPlacedCount = 0;
    ResizeNoticeShown = false;
  }

  static std::string ListFolder() { return FixtureListFolder(); }
  static QString ListPath(const std::string& file) {
    return QString::fromStdString(ListFolder() + file);
  }

  void LoadList(const std::string& name) { LoadFixtureList(form_, name); }

  // Loads the option controls for `activity` as a new activity does.
  void LoadOptions(int activity) {
    CurActivity = activity;
    ActPageReady = 0;
    form_.Puzzle->LoadActivityOptions();
  }

  PuzzlePageUi& Page() { return *form_.Puz; }
  PuzzleOptionsUi& Opt() { return form_.Puzzle->Options(); }
  PuzzleArea& Puzzle() { return *form_.Puzzle; }

  ScriptedDialogsScope dialogs_;
  TMainForm form_;
};

}  // namespace lexivane::test
