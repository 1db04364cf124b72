/*
 * Builds the word list page's widgets: a tool bar, a bar with the topic and extra-info fields, and
 * the three-column table. BuildPage runs the three builders and only then stacks their widgets in
 * one column. The table gets a cell delegate that limits lengths and sends commits to EditCell, a
 * replaced selection model and an undo stack. NumberColumnWidth and SetColumnWidths size the count
 * column from the measured row-number font, so it can grow past its design width.
 */
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/widgets/grid_cell_delegate.h"
#include "mainwindow/widgets/text_grid.h"
#include "mainwindow/wordlist/grid_selection.h"
#include "mainwindow/common/hints.h"
#include "mainwindow/widgets/tool_button.h"
#include "mainwindow/wordlist/word_list_area.h"

namespace lexivane {
namespace {

// Rows keep this height; the vertical header's resize mode is set to Fixed.
constexpr int kRowHeight = 21;
constexpr int kNumberColumnWidth = 40;
// Longest text the delegate lets a word cell or a clue cell take.
constexpr int kMaxWordLength = 30;
constexpr int kMaxClueLength = 150;

// Calls the three-argument lexivane::ToolButton and then gives the button an object name; the
// extra name parameter picks this overload.
QToolButton* ToolButton(QWidget* bar, const char* name, const QString& caption,
                        const QString& hint) {
  QToolButton* button = lexivane::ToolButton(bar, caption, hint);
  button->setObjectName(name);
  return button;
}

}  // namespace

// The builders must run first because they create the widgets this column adds. The table gets
// stretch factor 1, so it takes all the height the two bars leave.
void WordListArea::BuildPage() {
  auto* column = new QVBoxLayout(parts_.WLGridPg);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  BuildToolBar();
  BuildInfoBar();
  BuildTable();
  column->addWidget(WLPnlToolBar);
  column->addWidget(WLPnlInfoBar);
  column->addWidget(WLTable, 1);
}

void WordListArea::BuildToolBar() {
  WLPnlToolBar = new QWidget(parts_.WLGridPg);
  WLPnlToolBar->setObjectName("WLPnlToolBar");
  auto* row = new QHBoxLayout(WLPnlToolBar);
  row->setContentsMargins(0, 0, 2, 0);
  // The buttons sit on their own stretching widget, which keeps GoToActivitiesBtn at the row's
  // right end.
  auto* bar = new QWidget(WLPnlToolBar);
  row->addWidget(bar, 1);
  NewWLBtn = ToolButton(bar, "NewWLBtn", "New", "New|New Word List Clear Grid");
  OpenWLBtn = ToolButton(bar, "OpenWLBtn", "Open", "Open|Open existing Quenfar Word List");
  SaveWLBtn = ToolButton(bar, "SaveWLBtn", "Save", "Save|Save displayed Quenfar Word List");
  PrintWLSetUpBtn = ToolButton(bar, "PrintWLSetUpBtn", "SetUp", "Print SetUp");
  PrintWLBtn = ToolButton(bar, "PrintWLBtn", "Print", "Print");
  CopyBtn = ToolButton(bar, "CopyBtn", "Copy", "Copy to Clipboard");
  CutBtn = ToolButton(bar, "CutBtn", "Cut", "Cut");
  PasteBtn = ToolButton(bar, "PasteBtn", "Paste", "Paste from Clipboard");
  UnDoWLBtn = ToolButton(bar, "UnDoWLBtn", "Undo", "Undo|Undo Editing Changes");
  ReDoWLBtn = ToolButton(bar, "ReDoWLBtn", "Redo", "ReDo Editing Change");
  SearchWLBtn = ToolButton(bar, "SearchWLBtn", "Find", "Find");
  ReplaceWLBtn = ToolButton(bar, "ReplaceWLBtn", "Replace", "Find and Replace");
  SpellBtn = ToolButton(bar, "SpellBtn", "Spell", "Spell Check|Spell Check Words and Clues");
  DeleteWLBtn = ToolButton(bar, "DeleteWLBtn", "Delete",
                           "Delete word & clue|Delete Word & Clue in Current Row");
  ManipulateWLBtn = ToolButton(bar, "ManipulateWLBtn", "Sort", "Manipulate Words & Clues");
  ForeignWLBtn = ToolButton(bar, "ForeignWLBtn", QString::fromUtf8("\xc3\x89\xc3\xa7"),
                            "Special Characters|Insert Special Characters at Current Cursor "
                            "Position");
  MergeWLBtn = ToolButton(bar, "MergeWLBtn", "Merge",
                          "Merge|Merge New Word List into Displayed Word List");
  HelpWLBtn = ToolButton(bar, "HelpWLBtn", "Help", "Word List Help");
  LayOutToolBar(bar);
  GoToActivitiesBtn = new QToolButton(WLPnlToolBar);
  GoToActivitiesBtn->setObjectName("GoToActivitiesBtn");
  GoToActivitiesBtn->setText("Go To Activities");
  SetHint(GoToActivitiesBtn, "Create Activities from this word list");
  // Top alignment keeps this button at the top of the row when the bar of buttons is taller than
  // it.
  row->addWidget(GoToActivitiesBtn, 0, Qt::AlignTop);
}

void WordListArea::BuildInfoBar() {
  WLPnlInfoBar = new QWidget(parts_.WLGridPg);
  WLPnlInfoBar->setObjectName("WLPnlInfoBar");
  // A fixed height, so the table below gets all the extra space.
  WLPnlInfoBar->setFixedHeight(29);
  auto* row = new QHBoxLayout(WLPnlInfoBar);
  row->setContentsMargins(4, 2, 4, 2);
  EdtWLTopic = new QLineEdit(WLPnlInfoBar);
  EdtWLTopic->setObjectName("EdtWLTopic");
  EdtWLTopic->setFixedWidth(169);
  EdtWLInfo = new QLineEdit(WLPnlInfoBar);
  EdtWLInfo->setObjectName("EdtWLInfo");
  EdtWLInfo->setFixedWidth(305);
  // Both info fields get the same character filter as the grid cells, and report a refused
  // character through an error box on the window.
  for (QLineEdit* edit : {EdtWLTopic, EdtWLInfo})
    RefuseWhatCellsCannotHold(edit, ErrorBoxLater(parts_.window));
  row->addWidget(new QLabel("Topic:", WLPnlInfoBar));
  row->addWidget(EdtWLTopic);
  row->addSpacing(12);
  row->addWidget(new QLabel("Extra Info:", WLPnlInfoBar));
  row->addWidget(EdtWLInfo);
  row->addStretch(1);
}

void WordListArea::BuildTable() {
  // Starts with 200 rows and three columns: count, word, and clue.
  WLTable = new TextGrid(200, 3, parts_.WLGridPg);
  WLTable->setObjectName("WLTable");
  WLTable->setHorizontalHeaderLabels({"Cnt", "Word", "Clue - Definition"});
  QFont bold = WLTable->horizontalHeader()->font();
  bold.setBold(true);
  WLTable->horizontalHeader()->setFont(bold);
  // The clue column takes whatever width the first two leave.
  WLTable->horizontalHeader()->setStretchLastSection(true);
  // Header clicks do nothing, so they cannot select a whole column.
  WLTable->horizontalHeader()->setSectionsClickable(false);
  WLTable->verticalHeader()->hide();
  WLTable->verticalHeader()->setDefaultSectionSize(kRowHeight);
  WLTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The count column is measured; the word column is a fixed 160.
  WLTable->setColumnWidth(0, NumberColumnWidth());
  WLTable->setColumnWidth(1, 160);
  WLTable->setSelectionMode(QAbstractItemView::ContiguousSelection);
  WLTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  WLTable->setTabKeyNavigation(true);
  WLTable->setWordWrap(false);
  WLTableEditor = new GridCellDelegate(
      [](int col) { return col == 1 ? kMaxWordLength : col == 2 ? kMaxClueLength : 0; }, WLTable);
  WLTableEditor->SetCommit([this, refuse = ErrorBoxLater(parts_.window)](
                               const QModelIndex& index, const QString& text) {
    // A running job prints the list as it was; the cell keeps its text.
    if (JobRefusesCommands()) {
      refuse(kJobRunning);
      return;
    }
    // Reached only when no job is running.
    EditCell(index, text);
  });
  WLTableEditor->SetRefused(ErrorBoxLater(parts_.window));
  WLTableEditor->SetClicked(
      [this](const QModelIndex& index) { WLTableClickCell(index.row() + 1, index.column()); });
  WLTable->setItemDelegate(WLTableEditor);
  // The old model is kept before it is replaced because setSelectionModel does not delete it.
  // Deleting it afterwards frees it once the view no longer uses it.
  QItemSelectionModel* plainSelection = WLTable->selectionModel();
  WLTable->setSelectionModel(new TextColumnsSelection(WLTable->model(), 1, WLTable));
  delete plainSelection;
  // Parented to the table, so it is freed together with the table.
  WLTableUndoRedo = new QUndoStack(WLTable);
  WriteRowNumbers();
}

// NumberColumnWidth measures the row numbers in this bold version of the table font.
QFont WordListArea::RowNumberFont() const {
  QFont bold = WLTable->font();
  bold.setBold(true);
  return bold;
}

// The design width, or more where five-digit row numbers need it: the
// desktop's font is wider than the one the width was made for.
int WordListArea::NumberColumnWidth() const {
  QStyleOptionViewItem widest;
  widest.initFrom(WLTable);
  widest.font = RowNumberFont();
  widest.fontMetrics = QFontMetrics(widest.font);
  // The widest five-digit number stands in for any row number up to 99999.
  widest.text = "99999";
  widest.features = QStyleOptionViewItem::HasDisplay;
  const QSize needed =
      WLTable->style()->sizeFromContents(QStyle::CT_ItemViewItem, &widest, QSize(), WLTable);
  // Adds one pixel for the grid line drawn inside the column. For example, if the style needs 45
  // px, the result is max(40, 46) = 46; if it needs 30 px, the result stays 40.
  constexpr int kGridLine = 1;
  return std::max(kNumberColumnWidth, needed.width() + kGridLine);
}

void WordListArea::SetColumnWidths() {
  WLTable->setColumnWidth(0, NumberColumnWidth());
  WLTable->setColumnWidth(1, 160);
  // The clue column gets the table width minus 230; an 800-pixel table gives it 570.
  WLTable->setColumnWidth(2, WLTable->width() - 230);
}

}  // namespace lexivane
