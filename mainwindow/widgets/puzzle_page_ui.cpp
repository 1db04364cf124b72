/*
 * Builds the puzzle page's widgets and stores each one in PuzzlePageUi for the page code to use.
 * The page has a tool bar on top, and below it a labelled white canvas on the left beside a
 * fixed-width option panel on the right. The option panel stacks the kind buttons, a stacked
 * widget with two pages, and the margin edits with their buttons. BuildCanvas is shared with the
 * word list print page, which gets only an empty tool bar panel and a canvas set 16 pixels down
 * instead of 8.
 */
#include "mainwindow/widgets/puzzle_page_ui.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "mainwindow/common/hints.h"
#include "mainwindow/widgets/tool_button.h"
#include "mainwindow/widgets/paint_box.h"

namespace lexivane {
namespace {

// Margins go from 0.3 inch up to `maximum`, in steps of a hundredth.
QDoubleSpinBox* MarginEdit(QWidget* parent, double maximum) {
  auto* edit = new QDoubleSpinBox(parent);
  edit->setDecimals(2);
  edit->setSingleStep(0.01);
  edit->setRange(0.3, maximum);
  return edit;
}

void BuildToolBar(QWidget* page, PuzzlePageUi& ui) {
  auto* bar = new QWidget(page);
  ui.ProgPnlToolBar = bar;
  ui.ProgNewActBtn = ToolButton(bar, "New", "New|New activity");
  ui.ProgSaveActBtn = ToolButton(bar, "Save", "Save|Save displayed activity");
  ui.ProgPrnSetBtn = ToolButton(bar, "Print SetUp", "Print SetUp");
  ui.ProgPrnSingleBtn = ToolButton(bar, "Print", "Print Page");
  ui.ProgPrnAbortBtn = ToolButton(bar, "Abort", "Abort Printing");
  ui.ProgPreviewBtn = ToolButton(bar, "Width", "Change Preview Width");
  ui.ProgCopyBmpBtn = ToolButton(bar, "Copy Picture", "Copy displayed page to clipboard");
  ui.ProgCopyTxtBtn = ToolButton(bar, "Copy Text", "Copy displayed page to clipboard");
  ui.ProgPrevPageBtn = ToolButton(bar, "Previous", "Previous Page|Display previous page");
  ui.ProgNextPageBtn = ToolButton(bar, "Next", "Next Page|Display next page");
  ui.ProgFontName = new QFontComboBox(bar);
  // The box is sized for about 12 characters rather than the longest family name, which keeps the
  // tool bar narrow.
  ui.ProgFontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ui.ProgFontName->setMinimumContentsLength(12);
  ui.PActBoldCBox = new QCheckBox("Bold", bar);
  ui.FontSizeLbl = new QLabel("Size:", bar);
  ui.ProgFontSize = new QSpinBox(bar);
  ui.ProgHelpBtn = ToolButton(bar, "Help", "Help");
  ui.EditWLBtn2 = ToolButton(bar, "Edit Word List", "Edit Word List");
  // Called last, once every control exists as a child of the bar.
  LayOutToolBar(bar);
}

void BuildKindButtons(QVBoxLayout* column, PuzzlePageUi& ui) {
  // The buttons are children of RzPanel2, so RzPanel2 must exist before this runs.
  auto* kinds = new QWidget(ui.RzPanel2);
  auto* row = new QHBoxLayout(kinds);
  row->setContentsMargins(0, 0, 0, 0);
  ui.RzToolbarButton15 = ToolButton(kinds, "Puz", "Crossword Puzzles");
  ui.RzToolbarButton16 = ToolButton(kinds, "Kkc", "Kriss Kross with Clues");
  ui.RzToolbarButton17 = ToolButton(kinds, "Kkf", "Kriss Kross First Letter");
  ui.RzToolbarButton18 = ToolButton(kinds, "Kkw", "Kriss Kross with Words");
  ui.RzToolbarButton6 = ToolButton(kinds, "Sud", "Sudoku Puzzle");
  for (QToolButton* button : {ui.RzToolbarButton15, ui.RzToolbarButton16, ui.RzToolbarButton17,
                              ui.RzToolbarButton18, ui.RzToolbarButton6})
    row->addWidget(button);
  // The stretch keeps the kind buttons packed at the left.
  row->addStretch(1);
  column->addWidget(kinds);
}

void BuildMargins(QVBoxLayout* column, PuzzlePageUi& ui) {
  // Like the kind buttons, this needs RzPanel2 to exist first.
  ui.MarginsGB = new QGroupBox("Margins in Inches", ui.RzPanel2);
  auto* grid = new QGridLayout(ui.MarginsGB);
  ui.ProgLMargin = MarginEdit(ui.MarginsGB, 7.0);
  ui.ProgRMargin = MarginEdit(ui.MarginsGB, 7.0);
  ui.ProgTMargin = MarginEdit(ui.MarginsGB, 9.0);
  ui.ProgBMargin = MarginEdit(ui.MarginsGB, 9.0);
  grid->addWidget(new QLabel("Left", ui.MarginsGB), 0, 0);
  grid->addWidget(ui.ProgLMargin, 0, 1);
  grid->addWidget(new QLabel("Right", ui.MarginsGB), 0, 2);
  grid->addWidget(ui.ProgRMargin, 0, 3);
  grid->addWidget(new QLabel("Top", ui.MarginsGB), 1, 0);
  grid->addWidget(ui.ProgTMargin, 1, 1);
  grid->addWidget(new QLabel("Bottom", ui.MarginsGB), 1, 2);
  grid->addWidget(ui.ProgBMargin, 1, 3);
  column->addWidget(ui.MarginsGB);

  auto* buttons = new QWidget(ui.RzPanel2);
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  ui.PrnActSaveSetBtn = ToolButton(buttons, "Save Settings", "Save Settings");
  ui.PrnActHelpBtn = ToolButton(buttons, "Help", "Help");
  ui.ProgPrnMultiBtn = ToolButton(buttons, "Multiple Forms", "Multiple Forms");
  row->addWidget(ui.PrnActSaveSetBtn);
  row->addWidget(ui.PrnActHelpBtn);
  row->addWidget(ui.ProgPrnMultiBtn);
  column->addWidget(buttons);
}

void BuildOptionPanel(QWidget* page, PuzzlePageUi& ui) {
  ui.RzPanel2 = new QWidget(page);
  ui.RzPanel2->setFixedWidth(300);
  auto* column = new QVBoxLayout(ui.RzPanel2);
  column->setContentsMargins(4, 4, 4, 4);
  BuildKindButtons(column, ui);
  ui.PrnActSetNBook = new QStackedWidget(ui.RzPanel2);
  // Made without a parent; addWidget gives them to the stack, with PuzPg at index 0 and SudokuPg
  // at index 1.
  ui.PuzPg = new QWidget;
  ui.SudokuPg = new QWidget;
  ui.PrnActSetNBook->addWidget(ui.PuzPg);
  ui.PrnActSetNBook->addWidget(ui.SudokuPg);
  // Stretch 1 gives the stack the spare height, which pushes the margins to the bottom.
  column->addWidget(ui.PrnActSetNBook, 1);
  BuildMargins(column, ui);
}

// A white scroll box holding a paint box `top` pixels below its top.
QWidget* BuildCanvas(QWidget* page, QScrollArea*& scroll, PaintBox*& paint, int top) {
  auto* panel = new QWidget(page);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  scroll = new QScrollArea(panel);
  scroll->setBackgroundRole(QPalette::Base);
  // The role and the sheet make the scroll area white; the second selector reaches the holder
  // inside the viewport.
  scroll->setStyleSheet("QScrollArea { background: white; } QScrollArea > QWidget > QWidget "
                        "{ background: white; }");
  auto* holder = new QWidget;
  holder->setAutoFillBackground(true);
  QPalette white = holder->palette();
  white.setColor(QPalette::Window, Qt::white);
  holder->setPalette(white);
  auto* holderLayout = new QVBoxLayout(holder);
  // The top margin sets the gap of `top` pixels above the paint box.
  holderLayout->setContentsMargins(0, top, 0, 0);
  paint = new PaintBox(holder);
  // The paint box keeps its own size at the top left, and the stretch below it takes the extra
  // height.
  holderLayout->addWidget(paint, 0, Qt::AlignLeft | Qt::AlignTop);
  holderLayout->addStretch(1);
  scroll->setWidget(holder);
  // The holder follows the viewport's size, so white fills the whole area even when the paint box
  // is smaller.
  scroll->setWidgetResizable(true);
  layout->addWidget(scroll);
  return panel;
}

}  // namespace

void BuildPuzzlePage(QWidget* page, PuzzlePageUi& ui) {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  BuildToolBar(page, ui);
  column->addWidget(ui.ProgPnlToolBar);

  auto* body = new QHBoxLayout;
  // BuildCanvas fills PActScrollBox and PActPaintBox through its reference arguments.
  ui.PActCanvasPnl = BuildCanvas(page, ui.PActScrollBox, ui.PActPaintBox, 8);
  auto* left = new QVBoxLayout;
  auto* labels = new QHBoxLayout;
  ui.ProgTypeLbl = new QLabel(page);
  ui.ProgPgNumLbl = new QLabel(page);
  // The type label takes the spare width, and the page number sits at the right at its own width.
  labels->addWidget(ui.ProgTypeLbl, 1);
  labels->addWidget(ui.ProgPgNumLbl);
  left->addLayout(labels);
  left->addWidget(ui.PActCanvasPnl, 1);
  body->addLayout(left, 1);
  BuildOptionPanel(page, ui);
  // RzPanel2 has a fixed width of 300 and no stretch, so the canvas column takes all the spare
  // width.
  body->addWidget(ui.RzPanel2);
  column->addLayout(body, 1);
}

void BuildWordListPrintCanvas(QWidget* page, WordListPrintCanvas& canvas) {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  canvas.ToolBarPnl = new QWidget(page);
  column->addWidget(canvas.ToolBarPnl);
  // The same canvas as the puzzle page's, with the paint box 16 pixels down instead of 8.
  canvas.WLCanvasPnl = BuildCanvas(page, canvas.WLScrollBox, canvas.WLPaintBox, 16);
  column->addWidget(canvas.WLCanvasPnl, 1);
}

}  // namespace lexivane
