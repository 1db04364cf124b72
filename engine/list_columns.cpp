/*
 * Pads lines into equal columns; in two columns, blanks keep the Down heading from closing or
 * straddling the first column.
 */
#include "engine/list_columns.h"

#include <cstddef>
#include <string>

namespace lexivane {

int SplitIntoColumns(StringList& lines, int columns, HeadingLines downHeading) {
  const int listed = static_cast<int>(lines.size());
  // The columns - 1 blanks round the division up: 7 lines in 3 columns give 3 rows.
  lines.insert(lines.end(), static_cast<std::size_t>(columns - 1), std::string());
  int rows = static_cast<int>(lines.size()) / columns;
  if (columns != 2 || downHeading.first == 0) return rows;
  if (rows == downHeading.last) {
    lines.insert(lines.begin() + downHeading.last, std::string());
    lines.emplace_back();
    ++rows;
  } else if (rows >= downHeading.first && rows < downHeading.last) {
    const int before = downHeading.first - 1;
    rows = listed - before;
    lines.insert(lines.begin() + before, static_cast<std::size_t>(rows - before), std::string());
  }
  return rows;
}

}  // namespace lexivane
