#pragma once

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace lexivane {

struct PuzzlePageUi;

// The option controls of the two option pages: PuzPg for the crossword and
// the kriss-kross kinds, SudokuPg for the sudoku.
struct PuzzleOptionsUi {
  // PuzPg.
  QRadioButton* PuzStudentRB = nullptr;
  QRadioButton* PuzTeacherRB = nullptr;
  QRadioButton* PuzBothRB = nullptr;
  QSpinBox* PuzNumSpinner = nullptr;
  QCheckBox* PuzOptimizeCBox = nullptr;
  QCheckBox* PuzFullHeadCBox = nullptr;
  QCheckBox* PuzRemDirCBox = nullptr;
  QCheckBox* PuzRectangleCBox = nullptr;  // shares the place of PuzRemDirCBox
  QCheckBox* PuzBodySpaceCBox = nullptr;
  QLineEdit* HelpLetterEdit = nullptr;
  QComboBox* PuzBGStyleCMB = nullptr;
  QSpinBox* PuzGridFontSize = nullptr;
  QDoubleSpinBox* PuzColGutter = nullptr;
  QSpinBox* CWPClueSpinner = nullptr;
  QSpinBox* PuzTotalColumns = nullptr;
  QSpinBox* PuzTotalRows = nullptr;
  QSpinBox* PuzLineWidthSpinner = nullptr;
  QPushButton* AddWLtoCWPBtn = nullptr;
  QToolButton* CwpPrevBtn = nullptr;
  QToolButton* CwpNextBtn = nullptr;
  QLabel* PuzFormCntLbl = nullptr;
  QLabel* PuzWdCntLbl = nullptr;

  // SudokuPg.
  QRadioButton* SudStudentRB = nullptr;
  QRadioButton* SudTeacherRB = nullptr;
  QRadioButton* SudBothRB = nullptr;
  QSpinBox* SudNumSpinner = nullptr;
  QRadioButton* SudEasyRB = nullptr;
  QRadioButton* SudMediumRB = nullptr;
  QRadioButton* SudHardRB = nullptr;
  QRadioButton* SudVeryHardRB = nullptr;
  QSpinBox* SudGridFontSize = nullptr;
  QSpinBox* SudLineWidthSpinner = nullptr;
  QCheckBox* SudRemDirCBox = nullptr;
  QCheckBox* SudHelpGridCBox = nullptr;
};

// The names of the shadings of unused squares, by CWPShading.
inline constexpr const char* kShadingNames[] = {
    "Solid", "Clear", "Horizontal", "Vertical", "FDiagonal", "BDiagonal",
    "Cross", "DiagCross", "FDiagonal Lite", "BDiagonal Lite", "DiagCross Lite"};

// Builds the controls into page.PuzPg and page.SudokuPg and gives the
// toolbar's font size its range.
void BuildPuzzleOptions(PuzzlePageUi& page, PuzzleOptionsUi& ui);

}  // namespace lexivane
