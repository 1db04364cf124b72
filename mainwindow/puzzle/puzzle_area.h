#pragma once

// The puzzle area: the puzzle page's options and the building of the puzzle
// shown. It asks the window and the other areas only through PuzzleHost.

#include <memory>

#include "data/globals.h"

class QAction;
class QImage;
class QObject;

namespace lexivane {

class PuzzleHost;
struct PuzzleOptionsUi;
struct PuzzlePageUi;

// The window's parts the puzzle area builds into, connects to or draws on.
struct PuzzleWindowParts {
  QObject* window;  // the context of the area's connections, which end with it
  PuzzlePageUi& Puz;
  QImage& ActBitmap;  // the preview's page
  // The Puzzles menu.
  QAction* CrosswordPuzzle1;
  QAction* KrissKrossClues1;
  QAction* KrissKrossFirstLetter1;
  QAction* KrissKrossWords1;
  QAction* SudokuPuzzle1;
  // The grid's editing commands, which have nothing to act on there.
  QAction* Copy1;
  QAction* Cut1;
  QAction* Paste1;
};

// The puzzle page's option controls and the choosing, building and
// presenting of puzzles, the option handlers and the adding of words.
class PuzzleArea {
 public:
  PuzzleArea(const PuzzleWindowParts& parts, std::unique_ptr<PuzzleHost> host);
  ~PuzzleArea();

  void LoadActivityOptions();
  // The puzzle page with no activity chosen: "Choose Activity" and the
  // options of the last activity.
  void ShowWithoutActivity();
  // Names the words left out of the puzzle when they are not those of the
  // last build from the loaded list, or when too few words are left: New,
  // a resize or the same kind again do not repeat the notice.
  void BuildWordPuzzleActivity();
  void PresentPuzzleCandidate();
  // Also each copy a print or export draws.
  void ShowPlacedLayout();
  void BuildSudokuActivity();
  void ProgNewActBtnClick();
  void CrosswordPuzzle1Click();
  void KrissKrossClues1Click();
  void KrissKrossFirstLetter1Click();
  void KrissKrossWords1Click();
  void SudokuPuzzle1Click();
  void ShrinkActivityToOnePage();
  void SyncShrinkControls();

  // The candidate layout buttons and the preview's page buttons.
  void CwpPrevBtnClick();
  void CwpNextBtnClick();
  void ProgPrevPageBtnClick();
  void ProgNextPageBtnClick();
  // Opens the help page of the puzzle kind shown.
  void ProgHelpBtnClick();
  void AddWLtoCWPBtnClick();

  // True while words of another list extend the layout shown: that layout
  // cannot be rebuilt from a start cell, so it is the one form to present,
  // print and export.
  static bool LayoutExtendedByAddition();

  PuzzleOptionsUi& Options() { return *ui_; }

 private:
  // A notice when the build placed no word of the list.
  void SayWhenNoWordFits();
  // A notice naming the words the last picking or loading left out, if any.
  void SayLeftOutWords();
  PuzzlePageUi& Page();
  void ConnectCommands();
  void ConnectOptionHandlers();
  void ConnectPuzOptionHandlers();
  void ConnectSudokuOptionHandlers();
  void RunWordPuzzleCommand(int activity);
  void ShowPuzzlePage();
  void ShowKindOptions(int activity);
  void LoadPuzOptions();
  void LoadSudokuOptions();
  void ShowCandidateCount();
  void StepCandidate(int step);
  void StepPage(int step);
  void DrawWantedPage();
  void GridSizeChanged(int& setting, int value);
  void PickActivityWords();

  PuzzleWindowParts parts_;
  std::unique_ptr<PuzzleHost> host_;
  std::unique_ptr<PuzzleOptionsUi> ui_;
  // New leads the search with other words by picking them from the loaded
  // list turned three entries further each time; the list itself keeps the
  // teacher's order, the one the grid shows and a save writes. The turn
  // holds for the list it was counted on until a puzzle command builds.
  int newTurn_ = 0;
  StringList turnedWords_;
  StringList turnedClues_;
};

// The puzzle preview is refreshed only while this is not 0.
extern int ActPageReady;

}  // namespace lexivane
