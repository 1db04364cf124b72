#pragma once

namespace lexivane {

class TMainForm;

// The word list print page: its toolbar, preview and print loop.
class WordListPrintArea {
 public:
  explicit WordListPrintArea(TMainForm& form);
  ~WordListPrintArea();

  void RefreshWordListPreview();

 private:
  TMainForm& form_;
};

}  // namespace lexivane
