/*
 * Owns the puzzle page's options and ties its commands to handlers. The constructor builds the
 * options widgets into the page, then connects the commands and the option handlers. Each of the
 * five puzzle kinds runs one handler from both its menu action and its toolbar button. Those
 * commands, and the four buttons that change the puzzle, are refused while a job runs; page
 * turning and help are not. Help opens the page chosen by CurActivity.
 */
#include "mainwindow/puzzle/puzzle_area.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>

#include <utility>

#include "data/globals.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/help.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/puzzle/puzzle_host.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "mainwindow/widgets/puzzle_page_ui.h"

namespace lexivane {

int ActPageReady = 0;

namespace {

// The help page of each puzzle kind; 0 for none.
int HelpContext(int activity) {
  // The three kriss-kross kinds share one help page; any other activity gets 0, and no help opens.
  switch (activity) {
    case kActKrissKrossClues:
    case kActKrissKrossFirstLetter:
    case kActKrissKrossWords:
      return 5060;
    case kActCrossword:
      return 5010;
    case kActSudoku:
      return 5070;
    default:
      return 0;
  }
}

}  // namespace

PuzzleArea::PuzzleArea(const PuzzleWindowParts& parts, std::unique_ptr<PuzzleHost> host)
    : parts_(parts), host_(std::move(host)), ui_(std::make_unique<PuzzleOptionsUi>()) {
  // ui_ is made in the initializer list and filled here first, because ConnectCommands reads
  // ui_->CwpPrevBtn and the other option buttons.
  BuildPuzzleOptions(Page(), *ui_);
  ConnectCommands();
  ConnectOptionHandlers();
}

PuzzleArea::~PuzzleArea() = default;

PuzzlePageUi& PuzzleArea::Page() { return parts_.page; }

void PuzzleArea::ConnectCommands() {
  QObject* const window = parts_.window;
  PuzzlePageUi& page = Page();
  const struct {
    QAction* menu;
    QToolButton* button;
    void (PuzzleArea::*handler)();
  } kinds[] = {
      {parts_.CrosswordPuzzle1, page.RzToolbarButton15, &PuzzleArea::CrosswordPuzzle1Click},
      {parts_.KrissKrossClues1, page.RzToolbarButton16, &PuzzleArea::KrissKrossClues1Click},
      {parts_.KrissKrossFirstLetter1, page.RzToolbarButton17,
       &PuzzleArea::KrissKrossFirstLetter1Click},
      {parts_.KrissKrossWords1, page.RzToolbarButton18, &PuzzleArea::KrissKrossWords1Click},
      {parts_.SudokuPuzzle1, page.RzToolbarButton6, &PuzzleArea::SudokuPuzzle1Click},
  };
  for (const auto& kind : kinds) {
    // The member pointer is captured by value, so the lambda stays valid after the kinds table
    // goes out of scope.
    auto run = [this, handler = kind.handler] { (this->*handler)(); };
    ConnectRefusedDuringJob(kind.menu, &QAction::triggered, window, run);
    ConnectRefusedDuringJob(kind.button, &QToolButton::clicked, window, run);
  }
  struct Button {
    QAbstractButton* button;
    void (PuzzleArea::*handler)();
  };
  const Button changesThePuzzle[] = {
      {page.ProgNewActBtn, &PuzzleArea::ProgNewActBtnClick},
      {ui_->CwpPrevBtn, &PuzzleArea::CwpPrevBtnClick},
      {ui_->CwpNextBtn, &PuzzleArea::CwpNextBtnClick},
      {ui_->AddWLtoCWPBtn, &PuzzleArea::AddWLtoCWPBtnClick},
  };
  for (const Button& button : changesThePuzzle)
    ConnectRefusedDuringJob(button.button, &QAbstractButton::clicked, window,
                            [this, handler = button.handler] { (this->*handler)(); });
  const Button others[] = {
      {page.ProgPrevPageBtn, &PuzzleArea::ProgPrevPageBtnClick},
      {page.ProgNextPageBtn, &PuzzleArea::ProgNextPageBtnClick},
      {page.ProgHelpBtn, &PuzzleArea::ProgHelpBtnClick},
      {page.PrnActHelpBtn, &PuzzleArea::ProgHelpBtnClick},
  };
  // Both help buttons run the same handler.
  for (const Button& button : others)
    ConnectCommand(button.button, &QAbstractButton::clicked, window,
                   [this, handler = button.handler] { (this->*handler)(); });
}

void PuzzleArea::ProgHelpBtnClick() {
  const int context = HelpContext(CurActivity);
  if (context != 0) OpenHelpContext(context);
}

}  // namespace lexivane
