/*
 * Defines the DrawAct globals and routes each Act call to the shared draw-module routines through
 * one DrawModuleState bound to those globals. As a result, the drawers and the module read and
 * write the same variables. A start-state reset returns the globals to their starting values, with
 * the two pen values set back to 1.
 */
#include "pages/draw_act.h"

#include "platform/start_state.h"

namespace lexivane {

double ActLineHeight = 0.0;
double ActHeadSpace = 0.0;
double ActBodySpace = 0.0;
double ActColWidth = 0.0;
double ActTextX = 0.0;
std::string ActWrapRest;
std::string ActWrapLine;
double ActScriptShift = 0.0;
int ActLineWidth = 1;
int ActPenFactor = 1;

namespace {
int ActSurfaceFontSize = 0;
// Starts from the metrics of a default QFont.
QFontMetricsF ActTextMetrics{QFont()};

// The pen width and factor of the last page drawn would otherwise carry
// over into a page whose drawer leaves them as they are.
void ResetActModule() {
  ResetToZero(ActLineHeight, ActHeadSpace, ActBodySpace, ActColWidth, ActTextX, ActWrapRest,
              ActWrapLine, ActScriptShift, ActSurfaceFontSize);
  ActLineWidth = ActPenFactor = 1;
}

// Registers ResetActModule with StartStateReset when static objects are initialised.
const StartStateReset kResetActModule(ResetActModule);
}  // namespace

DrawModuleState& ActModule() {
  // Built once, on the first call, from the globals, so every caller shares one state. The last
  // three members are passed by address.
  static DrawModuleState state{ActCanvas,         ActCanvasPpiX,   ActCanvasPpiY, ActPrintMode,
                               ActPageNo,         ActPageCounter,  ActCurY,       ActLineHeight,
                               ActHeadSpace,      ActBodySpace,    ActColWidth,   ActWrapRest,
                               ActWrapLine,       ActSurfaceFontSize, ActTextMetrics, &ActScriptShift,
                               &ActLineWidth,     &ActPenFactor};
  return state;
}

void SetActFont(std::string_view name, unsigned style, int size) {
  SetModuleFont(ActModule(), name, style, size);
}

// Widths come from the module's current font, so SetActFont must run before any text is measured.
double ActTextWidth(std::string_view text) { return ModuleTextWidth(ActModule(), text); }

double ActMarkupTextWidth(std::string_view text) {
  return ModuleMarkupTextWidth(ActModule(), text);
}

void DrawActMarkupText(std::string_view text, double x, double y) {
  DrawModuleMarkupText(ActModule(), text, x, y);
}

void DrawActTextAt(std::string_view text, double x, double y) {
  DrawModuleTextAt(ActModule(), text, x, y);
}

void DrawActLine(double x1, double y1, double x2, double y2) {
  // Draws only when the page being laid out is the wanted page. NextTextRed is cleared in either
  // case, so a red request applies to the next line only.
  if (ActPageCounter == ActPageNo) StrokeModuleLine(ActModule(), x1, y1, x2, y2, NextTextRed == 1);
  NextTextRed = 0;
}

void WrapActLine() { WrapModuleLine(ActModule()); }

}  // namespace lexivane
