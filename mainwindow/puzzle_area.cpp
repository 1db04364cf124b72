/*
 * Gives PuzzleArea its constructor and destructor and defines ActPageReady; each other method here
 * only calls NotBuilt with "The puzzle page".
 */
#include "mainwindow/puzzle_area.h"

#include "mainwindow/not_built.h"

namespace lexivane {

// Starts at 0, so until something sets it the preview is not refreshed and the gated option
// handlers store nothing.
int ActPageReady = 0;

// form_ is a reference, so the form must outlive this object.
PuzzleArea::PuzzleArea(TMainForm& form) : form_(form) {}
PuzzleArea::~PuzzleArea() = default;

void PuzzleArea::LoadActivityOptions() { NotBuilt("The puzzle page"); }
void PuzzleArea::BuildWordPuzzleActivity() { NotBuilt("The puzzle page"); }
void PuzzleArea::PresentPuzzleCandidate() { NotBuilt("The puzzle page"); }
void PuzzleArea::BuildSudokuActivity() { NotBuilt("The puzzle page"); }
void PuzzleArea::ProgNewActBtnClick() { NotBuilt("The puzzle page"); }
void PuzzleArea::CrosswordPuzzle1Click() { NotBuilt("The puzzle page"); }
void PuzzleArea::KrissKrossClues1Click() { NotBuilt("The puzzle page"); }
void PuzzleArea::KrissKrossFirstLetter1Click() { NotBuilt("The puzzle page"); }
void PuzzleArea::KrissKrossWords1Click() { NotBuilt("The puzzle page"); }
void PuzzleArea::SudokuPuzzle1Click() { NotBuilt("The puzzle page"); }
void PuzzleArea::ShrinkActivityToOnePage() { NotBuilt("The puzzle page"); }
void PuzzleArea::SyncShrinkControls() { NotBuilt("The puzzle page"); }

}  // namespace lexivane
