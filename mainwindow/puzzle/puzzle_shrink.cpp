/*
 * Fits a puzzle activity onto one printed page. While it has more than one page and CWPOptimize is
 * 1, wide margins move to the printer's edges, the gutter becomes 0.1, full-head spacing is
 * unchecked, and the fonts shrink with a preview refresh after each step. SyncShrinkControls then
 * shows the new margins, gutter and font sizes in their controls.
 */
#include "mainwindow/puzzle/puzzle_shrink.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include "data/settings.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/puzzle/puzzle_host.h"
#include "mainwindow/puzzle/puzzle_options_ui.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "pages/page_model.h"
#include "pages/print_object.h"

namespace lexivane {
namespace {

constexpr int kSmallestFont = 8;

// One step of the shrinking; true when the shrinking is done.
bool LowerAndRefresh(int& size, bool& lowered, const std::function<void()>& refresh) {
  if (size > kSmallestFont) {
    --size;
    lowered = true;
  }
  refresh();
  // Starting at 9, the size becomes 8, the preview refreshes and the shrinking ends, even if two
  // pages remain.
  return ActPageCount <= 1 || size == kSmallestFont;
}

// A margin wider than the controls' least value goes to the printer's edge.
void ToPrinterEdge(float& margin, float edge) {
  if (margin > 0.3f) margin = edge;
}

}  // namespace

void ShrinkFontsToOnePage(const std::function<void()>& refresh) {
  for (;;) {
    bool lowered = false;
    if (LowerAndRefresh(CWCFontSize, lowered, refresh)) return;
    if (LowerAndRefresh(CWPFontSize, lowered, refresh)) return;
    // Reached only when both sizes were already below 8; without it the loop would refresh
    // forever.
    if (!lowered) return;
  }
}

void PuzzleArea::ShrinkActivityToOnePage() {
  if (ActPageCount <= 1 || CWPOptimize != 1) return;
  const TPrintObject& printer = host_->Printer();
  ToPrinterEdge(LeftMargin, printer.LeftOffsetInches());
  ToPrinterEdge(RightMargin, printer.RightOffsetInches());
  ToPrinterEdge(TopMargin, printer.TopOffsetInches());
  ToPrinterEdge(BottomMargin, printer.BottomOffsetInches());
  Gutter = 0.1f;
  ui_->PuzFullHeadCBox->setChecked(false);
  ShrinkFontsToOnePage([this] { host_->RefreshActivityPreview(); });
}

void PuzzleArea::SyncShrinkControls() {
  if (CWPOptimize != 1) return;
  PuzzlePageUi& page = Page();
  page.ProgLMargin->setValue(LeftMargin);
  page.ProgRMargin->setValue(RightMargin);
  page.ProgTMargin->setValue(TopMargin);
  page.ProgBMargin->setValue(BottomMargin);
  ui_->PuzColGutter->setValue(Gutter);
  ui_->PuzGridFontSize->setValue(CWPFontSize);
  page.ProgFontSize->setValue(CWCFontSize);
}

}  // namespace lexivane
