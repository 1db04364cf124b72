/*
 * Builds and runs the settings page for editing activity instructions: a button bar over a
 * three-column table whose rows show a number, a fixed title and one InstList text.
 * InstructionsToGrid fills the rows from InstList; Save converts every text, writes them back and
 * saves all settings; Spell Check runs the texts through the checker and rewrites the cells;
 * Special Characters inserts a palette character at the caret of the picked text cell. Click,
 * current-cell and shown handlers keep InstCellRow, InstCellCol and InstCellPicked on the last
 * chosen cell, with 1-based rows, and leaving the page clears the pick, which inserting needs.
 */
#include "mainwindow/settings/instructions_page.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/globals.h"
#include "mainwindow/widgets/char_palette.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/widgets/focus_exit.h"
#include "mainwindow/widgets/grid_caret.h"
#include "mainwindow/widgets/grid_cell_delegate.h"
#include "mainwindow/widgets/grid_insert.h"
#include "mainwindow/widgets/on_shown.h"
#include "mainwindow/widgets/text_grid.h"
#include "mainwindow/common/help.h"
#include "mainwindow/settings/settings_host.h"
#include "mainwindow/common/spell_check.h"
#include "mainwindow/widgets/tool_button.h"
#include "pages/qt_text.h"

namespace lexivane {
namespace {

constexpr int kNumberCol = 0;
constexpr int kTitleCol = 1;
constexpr int kTextCol = 2;
// The standard row height, and the least height a fitted row may shrink to.
constexpr int kRowHeight = 21;
// Row r of the page shows InstList item r + 31.
constexpr int kFirstItem = 32;

// One title per row in row order; their count, 9, becomes InstRowCount, and SetRow's at() throws
// for a row past it. With kFirstItem, row 1 shows InstList item 32 and row 9 item 40.
constexpr std::array<const char*, 9> kTitles = {
    "KK - WITH CLUES", "KK - FIRST LETTER", "KK - WITH WORDS", "WORD",      "CLUE",
    "CWP ACROSS",      "CWP DOWN",          "SUDOKU",          "Directions"};

// A number or title cell: not editable, shaded like the header.
QTableWidgetItem* FixedItem(const QString& text, const QPalette& palette) {
  auto* item = new QTableWidgetItem(text);
  // Only enabled: such a cell can be neither selected nor edited.
  item->setFlags(Qt::ItemIsEnabled);
  item->setBackground(palette.button());
  return item;
}

// Every row's text item must exist, as SetRow puts one in each row.
QString CellText(QTableWidget* grid, int row) { return grid->item(row, kTextCol)->text(); }

// The texts of rows 1 to `rows`. Every text is converted before any is
// used, so one that Windows-1252 cannot hold stops the command unchanged.
std::vector<std::string> RowTexts(QTableWidget* grid, int rows) {
  std::vector<std::string> texts;
  for (int r = 1; r <= rows; ++r) texts.push_back(FromQString(CellText(grid, r - 1)));
  return texts;
}

}  // namespace

InstructionsPage::InstructionsPage(QObject* owner, QWidget* page, SettingsHost& host)
    : QObject(owner), page_(page), host_(host) {
  auto* column = new QVBoxLayout(page_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Both parts are built before the layout adds the widgets they create, and Connect comes last
  // since it uses them.
  BuildToolBar();
  BuildTable();
  column->addWidget(AltIntBtnPnl);
  column->addWidget(InstTable, 1);
  Connect();
}

void InstructionsPage::BuildToolBar() {
  AltIntBtnPnl = new QWidget(page_);
  AltIntBtnPnl->setFixedHeight(36);
  auto* row = new QHBoxLayout(AltIntBtnPnl);
  row->setContentsMargins(4, 2, 4, 2);
  // Each button has its access key, so the page can be used without a
  // mouse; none is a letter of the menu bar's (F, E, P, S, H).
  SaveInstBtn = ToolButton(AltIntBtnPnl, "Sa&ve", "Save|Save Activity Instructions");
  SpellInstBtn =
      ToolButton(AltIntBtnPnl, "Spell &Check", "Spell Check|Spell Check Activity Instructions");
  ForeignInstBtn =
      ToolButton(AltIntBtnPnl, "Special Cha&racters",
                 "Special Characters|Insert Special Characters at Current Cursor Position");
  InstructionsHelpBtn = ToolButton(AltIntBtnPnl, "He&lp", "Help");
  for (QToolButton* button : {SaveInstBtn, SpellInstBtn, ForeignInstBtn, InstructionsHelpBtn})
    row->addWidget(button);
  row->addStretch(1);
}

void InstructionsPage::SetColumnWidths() {
  InstTable->setColumnWidth(kNumberCol, 45);
  InstTable->setColumnWidth(kTitleCol, 150);
  // 225 is the first two columns' 45 plus 150; a 700-pixel table gives the text column 475.
  InstTable->setColumnWidth(kTextCol, InstTable->width() - 225);
}

void InstructionsPage::BuildTable() {
  // The table starts with InstRowCount rows, each filled below.
  InstTable = new TextGrid(InstRowCount, 3, page_);
  InstTable->setObjectName("InstTable");
  InstTable->setHorizontalHeaderLabels({"No", "English Title", "Instruction"});
  InstTable->verticalHeader()->hide();
  InstTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  InstTable->verticalHeader()->setDefaultSectionSize(kRowHeight);
  InstTable->horizontalHeader()->setStretchLastSection(true);
  InstTable->setColumnWidth(kNumberCol, 45);
  InstTable->setColumnWidth(kTitleCol, 150);
  InstTable->setSelectionMode(QAbstractItemView::SingleSelection);
  // AnyKeyPressed lets typing in a text cell start editing it.
  InstTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  InstTable->setTabKeyNavigation(true);
  InstTable->setWordWrap(true);
  InstTableEditor = new GridCellDelegate(nullptr, InstTable);
  // An edit the delegate refuses is reported through ErrorBoxLater.
  InstTableEditor->SetRefused(ErrorBoxLater(this));
  InstTableEditor->SetClicked(
      [this](const QModelIndex& index) { InstTableClickCell(index.row() + 1, index.column()); });
  InstTable->setItemDelegate(InstTableEditor);
  // Blank texts for now; InstructionsToGrid puts in InstList's.
  for (int r = 1; r <= InstRowCount; ++r) SetRow(r, QString());
}

void InstructionsPage::SetRow(int r, const QString& text) {
  const QPalette& palette = InstTable->palette();
  InstTable->setItem(r - 1, kNumberCol, FixedItem(QString::number(r), palette));
  InstTable->setItem(r - 1, kTitleCol,
                     FixedItem(kTitles.at(static_cast<std::size_t>(r - 1)), palette));
  InstTable->setItem(r - 1, kTextCol, new QTableWidgetItem(text));
}

void InstructionsPage::Connect() {
  ConnectCommand(SaveInstBtn, &QToolButton::clicked, this, [this] { SaveInstBtnClick(); });
  ConnectCommand(SpellInstBtn, &QToolButton::clicked, this, [this] { SpellInstBtnClick(); });
  ConnectCommand(ForeignInstBtn, &QToolButton::clicked, this, [this] { ForeignInstBtnClick(); });
  ConnectCommand(InstructionsHelpBtn, &QToolButton::clicked, this,
                 [] { OpenHelpContext(kHelpInstructions); });
  // A press is the click: a press that closes another cell's editor gives
  // no click signal, yet the user clicked this cell.
  connect(InstTable, &QTableWidget::cellPressed, this,
          [this](int row, int col) { InstTableClickCell(row + 1, col); });
  // The keyboard moves the current cell too; the palette inserts there.
  connect(InstTable, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
    // Qt reports -1 when there is no current cell; that case picks nothing.
    if (row >= 0 && col >= 0) InstTableClickCell(row + 1, col);
  });
  connect(InstTable, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* item) { FitRowToText(item->row()); });
  connect(InstTable->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this] { FitRowsToTexts(); });
  // The grid's own exit comes first, then the page's.
  OnFocusLeaves(InstTable, this, [this] { InstTableExit(); });
  OnFocusLeaves(page_, this, [this] { InstructionsPgExit(); });
  PickCurrentCellWhenShown(InstTable, this,
                           [this](int row, int col) { InstTableClickCell(row, col); });
}

void InstructionsPage::InstructionsToGrid() {
  InstRowCount = static_cast<int>(kTitles.size());
  // The row count is set before SetRow fills each row.
  InstTable->setRowCount(InstRowCount);
  for (int r = 1; r <= InstRowCount; ++r)
    SetRow(r, ToQString(InstList.at(static_cast<std::size_t>(r + kFirstItem - 1))));
  FitRowsToTexts();
}

// A text too long for its cell wraps, and its row grows to show it whole
// (the default sudoku directions are such a text); it shrinks back with it.
void InstructionsPage::FitRowToText(int row) {
  InstTable->resizeRowToContents(row);
  // resizeRowToContents can give less than 21 for a short text; max keeps the standard height.
  InstTable->setRowHeight(row, std::max(kRowHeight, InstTable->rowHeight(row)));
}

void InstructionsPage::FitRowsToTexts() {
  for (int row = 0; row < InstTable->rowCount(); ++row) FitRowToText(row);
}

void InstructionsPage::SaveInstBtnClick() {
  // An edit still open is committed first so its text is included.
  InstTableEditor->CommitOpenEditor();
  const std::vector<std::string> texts = RowTexts(InstTable, InstRowCount);
  // Row r goes into item r + 31, so row 8 (SUDOKU) fills item 39.
  for (int r = 1; r <= InstRowCount; ++r)
    InstList.at(static_cast<std::size_t>(r + kFirstItem - 1)) =
        texts.at(static_cast<std::size_t>(r - 1));
  // The new texts are saved together with all other settings.
  host_.SaveAllSettings1Click();
}

void InstructionsPage::SpellInstBtnClick() {
  // Before start-up is done the command does nothing.
  if (!host_.StartUpDone()) return;
  InstTableEditor->CommitOpenEditor();
  std::vector<std::string> texts = RowTexts(InstTable, InstRowCount);
  std::vector<std::string*> checked;
  // texts is not resized after this, so the pointers stay valid while the checker edits the
  // strings in place.
  for (std::string& text : texts) checked.push_back(&text);
  SpellCheckTexts(checked);
  for (int r = 1; r <= InstRowCount; ++r)
    InstTable->item(r - 1, kTextCol)->setText(ToQString(texts.at(static_cast<std::size_t>(r - 1))));
}

void InstructionsPage::ForeignInstBtnClick() {
  // Only a picked cell in the text column of rows 1 to InstRowCount can take a character.
  const bool textCell = InstCellCol == kTextCol && InstCellRow >= 1 && InstCellRow <= InstRowCount;
  if (!InstCellPicked || !textCell) {
    Dialogs().Notice("Table position to insert character not selected.");
    return;
  }
  // The caret is read before the palette opens, while the cell editor still holds it.
  const std::optional<int> caret = GridEditorSelStart(InstTable);
  const int code = RunCharacterPalette();
  // A code of 0 or less inserts nothing, but the view is still updated and the cell picked again.
  if (code > 0) {
    InstTableEditor->CommitOpenEditor();
    const int row = InstCellRow - 1;
    // The code becomes one byte, converted like any stored text.
    const QString c = ToQString(std::string(1, static_cast<char>(code)));
    InstTable->item(row, kTextCol)->setText(TextWithInsert(CellText(InstTable, row), caret, c));
    CaretAfterInsert(InstTable, row, kTextCol, caret);
  }
  InstTable->viewport()->update();
  // Re-picking keeps InstCellPicked true for the next insert.
  InstTableClickCell(InstCellRow, InstCellCol);
  // Focusing the grid itself would close the cell editor just opened.
  if (!InstTable->isAncestorOf(QApplication::focusWidget())) InstTable->setFocus();
}

void InstructionsPage::InstTableClickCell(int ARow, int ACol) {
  InstCellRow = ARow;
  InstCellCol = ACol;
  InstCellPicked = true;
}

// Leaving the table keeps the pick; only leaving the page clears it.
void InstructionsPage::InstTableExit() { InstCellPicked = true; }

void InstructionsPage::InstructionsPgExit() { InstCellPicked = false; }

}  // namespace lexivane
