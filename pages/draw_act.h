#pragma once

#include <string>
#include <string_view>

#include "pages/draw_primitives.h"
#include "pages/page_model.h"

// The puzzle pages' primitives, in inches on ActCanvas; text and lines are
// inked only while ActPageCounter is the wanted page ActPageNo.
namespace lexivane {

extern double ActLineHeight;   // inches, from the printer's font height
extern double ActHeadSpace;    // space after a heading
extern double ActBodySpace;    // space between items
extern double ActColWidth;     // the column WrapActLine fits lines into
extern double ActTextX;        // where wrapped lines start
extern std::string ActWrapRest;
extern std::string ActWrapLine;
extern double ActScriptShift;  // +0.04 / -0.04 / 0 for the line just wrapped
extern int ActLineWidth;       // pen width in pixels of the activity's lines
extern int ActPenFactor;       // multiplier of the pen width; 1 after each font setting

void SetActFont(std::string_view name, unsigned style, int size);
double ActTextWidth(std::string_view text);
double ActMarkupTextWidth(std::string_view text);
void DrawActMarkupText(std::string_view text, double x, double y);
void DrawActTextAt(std::string_view text, double x, double y);
void DrawActLine(double x1, double y1, double x2, double y2);
void WrapActLine();

// The module's state as the shared primitives see it.
DrawModuleState& ActModule();

}  // namespace lexivane
