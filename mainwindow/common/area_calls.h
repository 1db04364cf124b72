#pragma once

#include <memory>

namespace lexivane {

class TMainForm;

// The routines of the preview, puzzle and word list areas that printing
// and export run, in one place.
class AreaCalls {
 public:
  virtual ~AreaCalls() = default;

  virtual void ApplyPageGeometry() = 0;
  virtual void RefreshActivityPreview() = 0;
  virtual void ShrinkActivityToOnePage() = 0;
  virtual void SyncShrinkControls() = 0;
  // A new sudoku pair, as the New button makes it.
  virtual void ProgNewActBtnClick() = 0;

  virtual bool EnsureWordList() = 0;
  // Commits the grid again, right after EnsureWordList committed it: the
  // warnings about long words and clues are not given twice.
  virtual void CommitGridAgain() = 0;
  // The word list's Save command, without a question.
  virtual void SaveWordList() = 0;
};

std::unique_ptr<AreaCalls> FormAreaCalls(TMainForm& form);

}  // namespace lexivane
