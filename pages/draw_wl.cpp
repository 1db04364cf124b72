/*
 * Gives the word list pages the same font, width, text and wrapping primitives as the puzzle pages
 * by passing each call to the shared module functions with one DrawModuleState. That state is
 * built on first use and refers to the WL globals, so the shared code reads and writes WLCanvas,
 * WLCurY, WLWrapRest and the others directly.
 */
#include "pages/draw_wl.h"

namespace lexivane {

double WLLineHeight = 0.0;
double WLHeadSpace = 0.0;
double WLBodySpace = 0.0;
double ClueWidth = 0.0;
std::string WLWrapRest;
std::string WLWrapLine;

namespace {
int WLSurfaceFontSize = 0;
// Holds the metrics of a default QFont until SetWLFont stores the chosen font's metrics here, so
// widths measured earlier use that default.
QFontMetricsF WLTextMetrics{QFont()};
}  // namespace

DrawModuleState& WLModule() {
  // Bound once, by reference, so later changes to these globals are seen. The three trailing nulls
  // leave out script shift, line width and pen factor: ModulePenWidth gives 1, SetModuleFont
  // leaves the pen alone and wrapping records no shift.
  static DrawModuleState state{WLCanvas,     WLCanvasPpiX,      WLCanvasPpiY, WLPrintMode,
                               WLPageNo,     WLPageCounter,     WLCurY,       WLLineHeight,
                               WLHeadSpace,  WLBodySpace,       ClueWidth,    WLWrapRest,
                               WLWrapLine,   WLSurfaceFontSize, WLTextMetrics, nullptr,      nullptr,
                               nullptr};
  return state;
}

void SetWLFont(std::string_view name, unsigned style, int size) {
  SetModuleFont(WLModule(), name, style, size);
}

double WLTextWidth(std::string_view text) { return ModuleTextWidth(WLModule(), text); }

double WLMarkupTextWidth(std::string_view text) { return ModuleMarkupTextWidth(WLModule(), text); }

void DrawWLMarkupText(std::string_view text, double x, double y) {
  DrawModuleMarkupText(WLModule(), text, x, y);
}

void DrawWLTextAt(std::string_view text, double x, double y) {
  DrawModuleTextAt(WLModule(), text, x, y);
}

void WrapWLLine() { WrapModuleLine(WLModule()); }

// Examples: 7 gives " 7. ", 12 gives "12. ", 123 gives "123. ", and -3 is already two characters
// so gives "-3. ".
std::string FormatItemNumber(int n) {
  std::string digits = std::to_string(n);
  if (digits.size() < 2) digits.insert(0, 1, ' ');
  return digits + ". ";
}

}  // namespace lexivane
