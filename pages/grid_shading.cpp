/*
 * Shades the current grid cell, whose indices and inch bounds SetCurrentCell leaves in the globals
 * here. Solid shading fills the cell's pixel rectangle in black; every other style maps to a set
 * of hatching families, each drawn as DrawActLine strokes between points given as fractions of the
 * cell. Forward families run top-left to bottom-right, backward ones the other way, and horizontal
 * and vertical lines sit at quarter, half and three-quarter offsets.
 */
#include <QBrush>
#include <QPainter>
#include <QPen>

#include "data/settings.h"
#include "pages/draw_act.h"
#include "pages/puzzle_grid_draw.h"

namespace lexivane {

int ShadeCol = 0;
int ShadeRow = 0;
double CellLeft = 0.0;
double CellRight = 0.0;
double CellTop = 0.0;
double CellBottom = 0.0;

namespace {

// Families of hatching lines; a style is a set of them.
enum Family : unsigned {
  kFMain = 1u << 0,
  kFHalf = 1u << 1,
  kFQuarter = 1u << 2,
  kBMain = 1u << 3,
  kBHalf = 1u << 4,
  kBQuarter = 1u << 5,
  kHorizontal = 1u << 6,
  kVertical = 1u << 7,
};

constexpr unsigned kAllF = kFMain | kFHalf | kFQuarter;
constexpr unsigned kAllB = kBMain | kBHalf | kBQuarter;

// kShadeSolid is not listed because ShadeGridCell handles it first; Clear and unknown styles give
// no families and draw nothing.
unsigned StyleFamilies(int style) {
  switch (style) {
    case kShadeHorizontal: return kHorizontal;
    case kShadeVertical: return kVertical;
    case kShadeFDiagonal: return kAllF;
    case kShadeBDiagonal: return kAllB;
    case kShadeCross: return kHorizontal | kVertical;
    case kShadeDiagCross: return kAllF | kAllB;
    case kShadeFDiagonalLite: return kFMain | kFHalf;
    case kShadeBDiagonalLite: return kBMain | kBHalf;
    case kShadeDiagCrossLite: return kFMain | kFHalf | kBMain | kBHalf;
    default: return 0;  // "Clear" and any unknown value
  }
}

// A line between two points given as fractions of the current cell.
void CellLine(double u1, double v1, double u2, double v2) {
  // Example: in a cell 0.3 inch wide, u = 0.5 lands 0.15 inch right of CellLeft.
  const double w = CellRight - CellLeft;
  const double h = CellBottom - CellTop;
  DrawActLine(CellLeft + u1 * w, CellTop + v1 * h, CellLeft + u2 * w, CellTop + v2 * h);
}

void FillCurrentCell() {
  QPainter& canvas = *ActCanvas;
  const QPoint topLeft(InchesToPixels(CellLeft, ActCanvasPpiX), InchesToPixels(CellTop, ActCanvasPpiY));
  const QPoint bottomRight(InchesToPixels(CellRight, ActCanvasPpiX),
                           InchesToPixels(CellBottom, ActCanvasPpiY));
  canvas.setPen(QPen(Qt::black, ModulePenWidth(ActModule())));
  canvas.setBrush(QBrush(Qt::black, Qt::SolidPattern));
  // A QRect built from two points includes its bottom-right pixel, so one pixel is taken off to
  // keep the fill from reaching the next cell's first pixel.
  canvas.drawRect(QRect(topLeft, bottomRight - QPoint(1, 1)));
  // Cleared so later shapes on the canvas are not filled.
  canvas.setBrush(Qt::NoBrush);
}

void DrawFamilies(unsigned families) {
  if (families & kFMain) CellLine(0, 0, 1, 1);
  if (families & kFHalf) {
    CellLine(0.5, 0, 1, 0.5);
    CellLine(0, 0.5, 0.5, 1);
  }
  if (families & kFQuarter) {
    // Lines parallel to the main diagonal a quarter and three quarters of the way off it, on both
    // sides; a full diagonal cross thus draws 14 lines, its Lite form 6.
    CellLine(0.25, 0, 1, 0.75);
    CellLine(0, 0.25, 0.75, 1);
    CellLine(0.75, 0, 1, 0.25);
    CellLine(0, 0.75, 0.25, 1);
  }
  if (families & kBMain) CellLine(0, 1, 1, 0);
  if (families & kBHalf) {
    CellLine(0, 0.5, 0.5, 0);
    CellLine(0.5, 1, 1, 0.5);
  }
  if (families & kBQuarter) {
    CellLine(0, 0.75, 0.75, 0);
    CellLine(0.25, 1, 1, 0.25);
    CellLine(0, 0.25, 0.25, 0);
    CellLine(0.75, 1, 1, 0.75);
  }
  // Half first, then the quarters; a cross style draws three horizontal and three vertical lines.
  for (double at : {0.5, 0.75, 0.25}) {
    if (families & kHorizontal) CellLine(0, at, 1, at);
  }
  for (double at : {0.5, 0.75, 0.25}) {
    if (families & kVertical) CellLine(at, 0, at, 1);
  }
}

}  // namespace

void ShadeGridCell(int style) {
  ActCanvas->setBrush(QBrush(Qt::black, Qt::NoBrush));
  if (style == kShadeSolid) {
    FillCurrentCell();
  } else {
    DrawFamilies(StyleFamilies(style));
  }
}

// A Clear setting becomes solid for the whole grid; any other style passes through.
int FullGridShading() { return CWPShading == kShadeClear ? kShadeSolid : CWPShading; }

}  // namespace lexivane
