/*
 * Converts between grid selections and spreadsheet clipboard text: tab-separated cells, one line
 * per row. Cut and paste only compute CellChange lists; the caller applies them, for example
 * through SetCellsUndoable.
 */
#include "mainwindow/wordlist/grid_clipboard.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>
#include <climits>

namespace lexivane {
namespace {

// Starts as an inverted rectangle, so any real range shrinks top and left and grows bottom and
// right; bottom < 0 means no range was seen.
struct Rect {
  int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
  bool Empty() const { return bottom < 0; }
};

// Spans all selected ranges together, so the cells lying between separate ranges are included as
// well.
Rect SelectionBounds(const QTableWidget* grid) {
  Rect r;
  for (const QTableWidgetSelectionRange& range : grid->selectedRanges()) {
    r.top = std::min(r.top, range.topRow());
    r.left = std::min(r.left, range.leftColumn());
    r.bottom = std::max(r.bottom, range.bottomRow());
    r.right = std::max(r.right, range.rightColumn());
  }
  return r;
}

// Lines of the pasted text; the line break that ends the last line adds
// no empty row.
QStringList PastedLines(const QString& text) {
  // Example: "a\tb\nc\n" splits into "a\tb", "c" and "", and the trailing "" is dropped. A single
  // "\n" leaves one empty line, which pastes one empty cell.
  QStringList lines = text.split(QRegularExpression("\r\n|\n|\r"));
  if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

QString SelectedCellsText(const QTableWidget* grid) {
  const Rect r = SelectionBounds(grid);
  if (r.Empty()) return {};
  QStringList lines;
  for (int row = r.top; row <= r.bottom; ++row) {
    QStringList cells;
    for (int col = r.left; col <= r.right; ++col) cells << GridText(grid, row, col);
    lines << cells.join(u'\t');
  }
  // Every line, the last one included, ends with '\n', which PastedLines drops again on paste.
  return lines.join(u'\n') + u'\n';
}

// Only the selected ranges themselves are emptied, not the bounding rectangle that copying uses.
std::vector<CellChange> CutChanges(const QTableWidget* grid, int firstCol) {
  std::vector<CellChange> changes;
  for (const QTableWidgetSelectionRange& range : grid->selectedRanges())
    for (int row = range.topRow(); row <= range.bottomRow(); ++row)
      for (int col = std::max(range.leftColumn(), firstCol); col <= range.rightColumn(); ++col)
        changes.push_back({row, col, GridText(grid, row, col), QString()});
  return changes;
}

std::vector<CellChange> PasteChanges(const QTableWidget* grid, int row, int col,
                                     const QString& text) {
  std::vector<CellChange> changes;
  if (text.isEmpty()) return changes;
  const QStringList lines = PastedLines(text);
  for (int i = 0; i < lines.size(); ++i) {
    const QStringList cells = lines[i].split(u'\t');
    // Columns past the grid's last column are dropped, but rows are not limited; rows below the
    // grid get an empty before text.
    for (int j = 0; j < cells.size() && col + j < grid->columnCount(); ++j) {
      const int r = row + i;
      const QString before = r < grid->rowCount() ? GridText(grid, r, col + j) : QString();
      changes.push_back({r, col + j, before, cells[j]});
    }
  }
  return changes;
}

// Example: changes on rows 2, 7 and 4 give 7.
int LastChangedRow(const std::vector<CellChange>& changes) {
  int last = -1;
  for (const CellChange& change : changes) last = std::max(last, change.row);
  return last;
}

}  // namespace lexivane
