/*
 * Builds the word list print toolbar as one left-aligned row of widgets in `panel`. Each created
 * control is stored in the caller's WordListPrintToolBar, so the caller can connect it later. Each
 * button shows text only and carries a hint set through SetHint.
 */
#include "mainwindow/word_list_print_toolbar.h"

#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "mainwindow/hints.h"

namespace lexivane {
namespace {

// Creates a text-only tool button owned by `parent`. The hint may hold a short and a long part
// split by '|', as the callers pass it.
QToolButton* Button(QWidget* parent, const QString& caption, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  SetHint(button, hint);
  return button;
}

}  // namespace

// Expects `panel` to have no layout yet, because the new QHBoxLayout installs itself on it; the
// size label is not stored in `bar`.
void BuildWordListPrintToolBar(QWidget* panel, WordListPrintToolBar& bar) {
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(2, 2, 2, 2);
  bar.WLPrintBtn = Button(panel, "Print", "Print Page");
  bar.WLCancelPrnBtn = Button(panel, "Abort", "Abort Printing");
  bar.WLPreviewBtn = Button(panel, "Width", "Preview Width");
  bar.WLPrevPageBtn = Button(panel, "Previous", "Previous Page|Display previous page");
  bar.WLNextPageBtn = Button(panel, "Next", "Next Page|Display next page");
  bar.ListFontName = new QFontComboBox(panel);
  SetHint(bar.ListFontName, "Font Name|Activity font name - for clues");
  auto* sizeLabel = new QLabel("Size:", panel);
  bar.WLFontSize = new QSpinBox(panel);
  // Font sizes outside 8 to 24 points cannot be chosen here; QSpinBox clamps typed values into
  // this range.
  bar.WLFontSize->setRange(8, 24);
  SetHint(bar.WLFontSize, "Font Size|Activity font size");
  bar.EditWLBtn = Button(panel, "Edit Word List", "Edit Word List");
  bar.RzToolbarButton24 = Button(panel, "Help", "Help");
  // Widgets are added in this order, which is their left-to-right order on the toolbar.
  for (QWidget* control : std::initializer_list<QWidget*>{
           bar.WLPrintBtn, bar.WLCancelPrnBtn, bar.WLPreviewBtn, bar.WLPrevPageBtn,
           bar.WLNextPageBtn, bar.ListFontName, sizeLabel, bar.WLFontSize, bar.EditWLBtn,
           bar.RzToolbarButton24})
    row->addWidget(control);
  // The stretch after the last control keeps all controls packed at the left when the panel is
  // wider than they need.
  row->addStretch(1);
}

}  // namespace lexivane
