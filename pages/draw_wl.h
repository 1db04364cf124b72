#pragma once

#include <string>
#include <string_view>

#include "pages/draw_primitives.h"
#include "pages/page_model.h"

// The word list pages' primitives, in inches on WLCanvas; text is inked
// only while WLPageCounter is the wanted page WLPageNo.
namespace lexivane {

extern double WLLineHeight;  // inches, from the printer's font height
extern double WLHeadSpace;
extern double WLBodySpace;
extern double ClueWidth;     // the column WrapWLLine fits lines into
extern std::string WLWrapRest;
extern std::string WLWrapLine;

void SetWLFont(std::string_view name, unsigned style, int size);
double WLTextWidth(std::string_view text);
double WLMarkupTextWidth(std::string_view text);
void DrawWLMarkupText(std::string_view text, double x, double y);
void DrawWLTextAt(std::string_view text, double x, double y);
void WrapWLLine();

// N in decimal, padded on the left with blanks to two characters, then ". ".
std::string FormatItemNumber(int n);

DrawModuleState& WLModule();

}  // namespace lexivane
