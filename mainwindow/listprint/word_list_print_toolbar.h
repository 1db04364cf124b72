#pragma once

class QFontComboBox;
class QSpinBox;
class QToolButton;
class QWidget;

namespace lexivane {

// The toolbar of the word list print page.
struct WordListPrintToolBar {
  QToolButton* WLPrintBtn = nullptr;
  QToolButton* WLCancelPrnBtn = nullptr;
  QToolButton* WLPreviewBtn = nullptr;
  QToolButton* WLPrevPageBtn = nullptr;
  QToolButton* WLNextPageBtn = nullptr;
  QFontComboBox* ListFontName = nullptr;
  QSpinBox* WLFontSize = nullptr;
  QToolButton* EditWLBtn = nullptr;
  QToolButton* RzToolbarButton24 = nullptr;  // help
};

// Builds the toolbar's controls, left to right, into `panel`.
void BuildWordListPrintToolBar(QWidget* panel, WordListPrintToolBar& bar);

}  // namespace lexivane
