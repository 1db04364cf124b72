#pragma once

#include <QDialog>

class QButtonGroup;

namespace lexivane {

// The chosen operation of the last manipulation dialog: 0 none, 1 clues to
// lower case, 2 clues to upper case, 3 words to lower case, 4 words to upper
// case, 5 sort by word length, 6 alphabetize, 7 randomize.
extern int ManipChoice;

class TManipulateDlg : public QDialog {
 public:
  explicit TManipulateDlg(QWidget* parent = nullptr);

  void OKBtnClick();
  void CancelBtnClick();

  QButtonGroup* RGManipulate = nullptr;
};

// Shows the dialog through the dialog facade and returns ManipChoice.
int RunManipulateDialog();

}  // namespace lexivane
