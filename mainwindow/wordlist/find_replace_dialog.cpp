/*
 * Runs a Find or Replace dialog over a QTableWidget whose columns from `firstCol` on hold text.
 * FindNext keeps a cursor (from_) and the last match (last_) between clicks. Each search resumes
 * one character after the cursor, so the same match is never returned twice in a row. Replacements
 * go through SetCellsUndoable, so each Replace and each Replace All becomes a single step on the
 * given undo stack. found_any_ decides whether a failed search says the text was never found or
 * that no further occurrence exists.
 */
#include "mainwindow/wordlist/find_replace_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/widgets/grid_cell_delegate.h"
#include "mainwindow/wordlist/grid_cells.h"

namespace lexivane {
namespace {

QPushButton* AddButton(QVBoxLayout* column, const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setAutoDefault(false);
  column->addWidget(button);
  return button;
}

}  // namespace

// The Replace-only widgets stay null in Find mode, and the methods that use them are reached only
// from Replace-mode buttons.
GridSearchDialog::GridSearchDialog(Mode mode, QTableWidget* grid, QUndoStack* undo, int firstCol,
                                   QWidget* parent)
    : QDialog(parent), grid_(grid), undo_(undo), first_col_(firstCol) {
  const bool replacing = mode == Mode::Replace;
  setWindowTitle(replacing ? "Replace text" : "Find text");
  auto* form = new QFormLayout;
  FindEdit = new QLineEdit;
  form->addRow("Find what:", FindEdit);
  // Editing the search text starts a new search, so the next failure reports "Could not find text"
  // rather than "No more occurences".
  connect(FindEdit, &QLineEdit::textChanged, this, [this] { found_any_ = false; });
  if (replacing) {
    ReplaceEdit = new QLineEdit;
    form->addRow("Replace with:", ReplaceEdit);
  }
  MatchCaseCBox = new QCheckBox("Match case");
  form->addRow(MatchCaseCBox);
  if (replacing) {
    PromptCBox = new QCheckBox("Prompt on replace");
    PromptCBox->setChecked(true);
    form->addRow(PromptCBox);
  }
  // What no cell can hold cannot be searched for or written into one.
  for (QLineEdit* edit : {FindEdit, ReplaceEdit})
    if (edit != nullptr)
      RefuseWhatCellsCannotHold(edit, ErrorBoxLater(this));
  auto* buttons = new QVBoxLayout;
  FindNextBtn = AddButton(buttons, "Find Next");
  FindNextBtn->setDefault(true);
  ConnectCommand(FindNextBtn, &QPushButton::clicked, this, [this] { FindNext(); });
  if (replacing) {
    ReplaceBtn = AddButton(buttons, "Replace");
    ReplaceAllBtn = AddButton(buttons, "Replace All");
    ConnectCommand(ReplaceBtn, &QPushButton::clicked, this, [this] { ReplaceOne(); });
    ConnectCommand(ReplaceAllBtn, &QPushButton::clicked, this, [this] { ReplaceAll(); });
  }
  CancelBtn = AddButton(buttons, "Cancel");
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addStretch(1);
  auto* row = new QHBoxLayout(this);
  row->addLayout(form, 1);
  row->addLayout(buttons);
  // With a current cell, pos -1 lets a match at the very start of that cell be found first;
  // without one, the search starts at row 0 in the first text column.
  from_ = grid_->currentRow() >= 0 ? GridSpot{grid_->currentRow(), grid_->currentColumn(), -1}
                                   : GridStart();
}

Qt::CaseSensitivity GridSearchDialog::Case() const {
  return MatchCaseCBox->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

GridSpot GridSearchDialog::GridStart() const { return GridSpot{0, first_col_, -1}; }

void GridSearchDialog::FindNext() {
  const QString text = FindEdit->text();
  // from_ holds the previous hit, and FindInGrid searches from from_.pos + 1, so a repeat click
  // moves on to the next occurrence.
  const auto hit = FindInGrid(grid_, text, Case(), from_, first_col_);
  // When nothing more is found, the cursor wraps back to the grid start. The next click therefore
  // searches again from the top.
  if (!hit) {
    const bool again = found_any_;
    from_ = GridStart();
    last_.reset();
    found_any_ = false;
    Dialogs().Notice(again ? "No more occurences of text " + text : "Could not find text");
    return;
  }
  found_any_ = true;
  last_ = hit;
  from_ = *hit;
  grid_->setCurrentCell(hit->row, hit->col);
}

// A Replace click acts on the last match only if the cell still holds the search text at that
// index, under the current Match case setting. Edits, a changed search text or a changed case
// setting since the match all make this false.
bool GridSearchDialog::LastMatchStillThere() const {
  if (!last_) return false;
  const QString cell = GridText(grid_, last_->row, last_->col);
  return QStringView(cell).mid(last_->pos).startsWith(FindEdit->text(), Case());
}

// Example: replacing "ab" at pos 3 with "xyz" sets from_.pos to 3 + 3 - 1 = 5, so the next search
// starts at index 6, just past the new text. An empty replacement gives pos 2, so the next search
// starts at index 3, where the removed text was.
void GridSearchDialog::ReplaceAt(const GridSpot& spot) {
  const QString before = GridText(grid_, spot.row, spot.col);
  QString after = before;
  after.replace(spot.pos, FindEdit->text().size(), ReplaceEdit->text());
  SetCellsUndoable(grid_, *undo_, {{spot.row, spot.col, before, after}}, "Replace");
  // Go on after the new text, so it is not found again.
  from_ = GridSpot{spot.row, spot.col, spot.pos + static_cast<int>(ReplaceEdit->text().size()) - 1};
}

// If the last match is gone, the click only searches for the next one.
void GridSearchDialog::ReplaceOne() {
  if (LastMatchStillThere()) ReplaceAt(*last_);
  FindNext();
}

// Always scans the whole grid from its start, whatever the current cell is. It writes each
// accepted hit at once, so later searches in the same cell see the new text.
void GridSearchDialog::ReplaceAll() {
  const QString text = FindEdit->text();
  const QString replacement = ReplaceEdit->text();
  std::vector<CellChange> changes;
  bool found = false;
  GridSpot from = GridStart();
  while (const auto hit = FindInGrid(grid_, text, Case(), from, first_col_)) {
    found = true;
    from = *hit;
    if (PromptCBox->isChecked()) {
      grid_->setCurrentCell(hit->row, hit->col);
      // A declined occurrence leaves `from` at the hit, so the search resumes one character after
      // it.
      if (!Dialogs().AskYesNo("Replace this occurence ?")) continue;
    }
    const QString before = GridText(grid_, hit->row, hit->col);
    QString after = before;
    after.replace(hit->pos, text.size(), replacement);
    SetGridText(grid_, hit->row, hit->col, after);
    changes.push_back({hit->row, hit->col, before, after});
    // This uses the same arithmetic as ReplaceAt: the search resumes just past the inserted text,
    // so a replacement that contains the search text is not matched again.
    from.pos = hit->pos + static_cast<int>(replacement.size()) - 1;
  }
  // Each cell's first text before and last text after make the one step.
  std::vector<CellChange> merged;
  // Example: with "aa" and a→b, the changes are ("aa","ba") and ("ba","bb"), which merge into
  // ("aa","bb"). One undo then restores "aa".
  for (const CellChange& change : changes) {
    auto same = std::find_if(merged.begin(), merged.end(), [&](const CellChange& m) {
      return m.row == change.row && m.col == change.col;
    });
    if (same == merged.end())
      merged.push_back(change);
    else
      same->after = change.after;
  }
  // QUndoStack::push runs the command's redo, which writes the same after texts again. If every
  // hit was declined, the list is empty and no step is made.
  SetCellsUndoable(grid_, *undo_, std::move(merged), "Replace All");
  last_.reset();
  // If only declined hits were found, no notice is shown.
  if (!found) Dialogs().Notice("Could not find text");
}

}  // namespace lexivane
