#pragma once

#include <QString>
#include <optional>

class QTableWidget;

namespace lexivane {

// `text` with `c` put after its first `caret` characters, or at its end
// when there is no caret or it is at or beyond the end.
QString TextWithInsert(QString text, std::optional<int> caret, const QString& c);

// After a character went into the cell at `row`, `col` (the grid's own
// numbers) of a grid that was editing with its caret at `caret`: opens the
// editor again, which a dialog closes when it takes the focus, and puts the
// caret after the new character.
void CaretAfterInsert(QTableWidget* grid, int row, int col, std::optional<int> caret);

}  // namespace lexivane
