#include <algorithm>

#include "data/globals.h"
#include "engine/puzzle_grid.h"
#include "pages/activity_drawers.h"
#include "pages/puzzle_list_draw.h"
#include "platform/text.h"

namespace lexivane {

void DrawWordBankList() {
  StartPuzzleList();
  StringList lines;
  // A layout of one placed word has no bank of its own, so the list may
  // hold fewer lines than words were placed; only the lines there are read.
  const int bankLines = static_cast<int>(ActAuxList.size()) - 1;
  for (int i = 1; i <= std::min(PuzPlacedCount, bankLines); ++i) {
    AppendWrappedEntry(lines, Trim(ActAuxList[static_cast<std::size_t>(i)]), "   ");
  }
  DrawPuzzleList(lines, {}, CurActivity == kActKrissKrossFirstLetter);
}

}  // namespace lexivane
