#pragma once

namespace lexivane {

class TMainForm;

// Word list editing: the grid page, its toolbar, the file commands, spell
// check, manipulation and the character palette.
class WordListArea {
 public:
  explicit WordListArea(TMainForm& form);
  ~WordListArea();

  void WordListToGrid();
  void GridToWordList();
  void AskSaveChanges();
  void EnsureWordList();
  void LoadWordListFile();
  void OpenWLBtnClick();

 private:
  TMainForm& form_;
};

}  // namespace lexivane
