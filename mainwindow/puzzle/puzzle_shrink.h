#pragma once

#include <functional>

namespace lexivane {

// Lowers the clue font (CWCFontSize) and the grid font (CWPFontSize) by one
// point in turn, clue font first, refreshing after each step, until the
// puzzle has one page (ActPageCount) or either size reaches 8. A round in
// which neither size could be lowered ends it too.
void ShrinkFontsToOnePage(const std::function<void()>& refresh);

}  // namespace lexivane
