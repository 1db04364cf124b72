#pragma once

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace lexivane {

class PaintBox;

// The controls of the puzzle page that several areas share: its toolbar,
// the kind buttons, the preview, the margins and the option pages. The
// option controls themselves are built into PuzPg and SudokuPg by the
// puzzle options area.
struct PuzzlePageUi {
  // Toolbar across the top, left to right.
  QWidget* ProgPnlToolBar = nullptr;
  QToolButton* ProgNewActBtn = nullptr;
  QToolButton* ProgSaveActBtn = nullptr;
  QToolButton* ProgPrnSetBtn = nullptr;
  QToolButton* ProgPrnSingleBtn = nullptr;
  QToolButton* ProgPrnAbortBtn = nullptr;
  QToolButton* ProgPreviewBtn = nullptr;
  QToolButton* ProgCopyBmpBtn = nullptr;
  QToolButton* ProgCopyTxtBtn = nullptr;
  QToolButton* ProgPrevPageBtn = nullptr;
  QToolButton* ProgNextPageBtn = nullptr;
  QFontComboBox* ProgFontName = nullptr;
  QCheckBox* PActBoldCBox = nullptr;
  QLabel* FontSizeLbl = nullptr;
  QSpinBox* ProgFontSize = nullptr;
  QToolButton* ProgHelpBtn = nullptr;
  QToolButton* EditWLBtn2 = nullptr;

  // The option panel on the right: kind buttons, option pages, margins.
  QWidget* RzPanel2 = nullptr;
  QToolButton* RzToolbarButton15 = nullptr;  // crossword
  QToolButton* RzToolbarButton16 = nullptr;  // kriss-kross with clues
  QToolButton* RzToolbarButton17 = nullptr;  // kriss-kross first letter
  QToolButton* RzToolbarButton18 = nullptr;  // kriss-kross with words
  QToolButton* RzToolbarButton6 = nullptr;   // sudoku
  QStackedWidget* PrnActSetNBook = nullptr;  // PuzPg, SudokuPg
  QWidget* PuzPg = nullptr;
  QWidget* SudokuPg = nullptr;
  QGroupBox* MarginsGB = nullptr;
  QDoubleSpinBox* ProgLMargin = nullptr;
  QDoubleSpinBox* ProgRMargin = nullptr;
  QDoubleSpinBox* ProgTMargin = nullptr;
  QDoubleSpinBox* ProgBMargin = nullptr;
  QToolButton* PrnActSaveSetBtn = nullptr;
  QToolButton* PrnActHelpBtn = nullptr;
  QToolButton* ProgPrnMultiBtn = nullptr;

  // The preview, left of the option panel.
  QWidget* PActCanvasPnl = nullptr;
  QScrollArea* PActScrollBox = nullptr;
  PaintBox* PActPaintBox = nullptr;
  QLabel* ProgPgNumLbl = nullptr;
  QLabel* ProgTypeLbl = nullptr;  // the name of the activity shown
};

// Builds the puzzle page's shared controls into `page`.
void BuildPuzzlePage(QWidget* page, PuzzlePageUi& ui);

// The word list print page's preview; its toolbar is built by the word list
// printing area into `ToolBarPnl`.
struct WordListPrintCanvas {
  QWidget* ToolBarPnl = nullptr;
  QWidget* WLCanvasPnl = nullptr;
  QScrollArea* WLScrollBox = nullptr;
  PaintBox* WLPaintBox = nullptr;
};

void BuildWordListPrintCanvas(QWidget* page, WordListPrintCanvas& canvas);

}  // namespace lexivane
