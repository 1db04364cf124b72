/*
 * Fills the slots of `bar` with controls made on `panel`, in the order they appear on the toolbar,
 * and then lays the panel out. The font size spin box is held to 8 through 24.
 */
#include "mainwindow/listprint/word_list_print_toolbar.h"

#include <QFontComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "mainwindow/common/hints.h"
#include "mainwindow/widgets/tool_button.h"

namespace lexivane {
void BuildWordListPrintToolBar(QWidget* panel, WordListPrintToolBar& bar) {
  bar.WLPrintBtn = ToolButton(panel, "Print", "Print Page");
  bar.WLCancelPrnBtn = ToolButton(panel, "Abort", "Abort Printing");
  bar.WLPreviewBtn = ToolButton(panel, "Width", "Preview Width");
  bar.WLPrevPageBtn = ToolButton(panel, "Previous", "Previous Page|Display previous page");
  bar.WLNextPageBtn = ToolButton(panel, "Next", "Next Page|Display next page");
  bar.ListFontName = new QFontComboBox(panel);
  SetHint(bar.ListFontName, "Font Name|Activity font name - for clues");
  // The label is not kept in `bar`; the panel, as its parent, owns it.
  new QLabel("Size:", panel);
  bar.WLFontSize = new QSpinBox(panel);
  // The spin box clamps any value outside 8 to 24.
  bar.WLFontSize->setRange(8, 24);
  SetHint(bar.WLFontSize, "Font Size|Activity font size");
  bar.EditWLBtn = ToolButton(panel, "Edit Word List", "Edit Word List");
  bar.RzToolbarButton24 = ToolButton(panel, "Help", "Help");
  LayOutToolBar(panel);
}

}  // namespace lexivane
