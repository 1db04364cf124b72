#pragma once

#include <QFontMetricsF>

#include <functional>
#include <string>
#include <string_view>

class QPainter;

// The text and line primitives that every page drawer puts ink through.
// The puzzle module (DrawAct) and the word list module (DrawWL) each own a
// set of the state below; the named primitives of draw_act.h and draw_wl.h
// are thin wrappers over these functions with their module's state.
namespace lexivane {

// The one-shot red flag: when 1, the next text or line a primitive draws is
// red. The primitives clear it whether or not they draw.
extern int NextTextRed;

enum TFontStyles : unsigned { fsRegular = 0, fsBold = 1, fsItalic = 2 };

// References to one module's variables; the optional ones exist only in the
// puzzle module.
struct DrawModuleState {
  QPainter*& canvas;
  int& ppiX;
  int& ppiY;
  const int& printMode;
  const int& pageNo;
  int& pageCounter;
  double& curY;
  double& lineHeight;
  double& headSpace;
  double& bodySpace;
  double& columnWidth;
  std::string& wrapRest;
  std::string& wrapLine;
  int& surfaceFontSize;       // points of the font on the surface
  // The font at its exact size: text measures alike on the preview, the
  // printer and every export, so lines break alike on each.
  QFontMetricsF& textMetrics;
  double* scriptShift;        // puzzle module only
  const int* lineWidth;       // puzzle module only: pen width in pixels
  int* penFactor;             // puzzle module only
};

void SetModuleFont(DrawModuleState& m, std::string_view name, unsigned style, int size);
double ModuleTextWidth(const DrawModuleState& m, std::string_view text);
double ModuleMarkupTextWidth(const DrawModuleState& m, std::string_view text);
void DrawModuleTextAt(DrawModuleState& m, std::string_view text, double x, double y);
void DrawModuleMarkupText(DrawModuleState& m, std::string_view text, double x, double y);
void WrapModuleLine(DrawModuleState& m);

// Draws one line of a wrapped text at the y it is given.
using DrawLineFn = std::function<void(const std::string& line, double y)>;

// Cuts `text` into lines no wider than `room` and hands each to `draw`, the
// first at `y` and the others a line apart below; the module's column, wrap
// text and current y are as they were afterwards. Returns the y of the last
// line.
double DrawModuleWrapped(DrawModuleState& m, const std::string& text, double room, double y,
                         const DrawLineFn& draw);

// A title centred on the paper at `y`, with its markup. One longer than the
// room the wider margin leaves either side of the middle wraps to that room,
// each line centred, so no line crosses a margin. Returns the y of its last
// line.
double DrawModuleCentredTitle(DrawModuleState& m, const std::string& title, double y);

// The module's pen width in pixels: its line width times its pen factor,
// kept within what a pen can be, whatever a settings file asks for.
int ModulePenWidth(const DrawModuleState& m);

// A line from (x1, y1) to (x2, y2) in inches with the module's pen, red when
// `red`; drawn whatever page is being laid out.
void StrokeModuleLine(DrawModuleState& m, double x1, double y1, double x2, double y2, bool red);

}  // namespace lexivane
