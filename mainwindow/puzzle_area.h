#pragma once

namespace lexivane {

class TMainForm;

// The puzzle page's option controls and the choosing, building and
// presenting of puzzles, the option handlers and the adding of words.
class PuzzleArea {
 public:
  explicit PuzzleArea(TMainForm& form);
  ~PuzzleArea();

  void LoadActivityOptions();
  void BuildWordPuzzleActivity();
  void PresentPuzzleCandidate();
  void BuildSudokuActivity();
  void ProgNewActBtnClick();
  void CrosswordPuzzle1Click();
  void KrissKrossClues1Click();
  void KrissKrossFirstLetter1Click();
  void KrissKrossWords1Click();
  void SudokuPuzzle1Click();
  void ShrinkActivityToOnePage();
  void SyncShrinkControls();

 private:
  TMainForm& form_;
};

// The puzzle preview is refreshed only while this is not 0.
extern int ActPageReady;

}  // namespace lexivane
