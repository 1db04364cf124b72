#include "mainwindow/preview/preview_geometry.h"

#include <algorithm>

#include "pages/page_model.h"

namespace lexivane {
namespace {

constexpr int kScrollBarRoom = 30;

}  // namespace

PreviewGeometry FitPreview(bool actualSize, int panelWidth, int screenPixPerInch,
                           double pageWidthIn, double pageHeightIn) {
  PreviewGeometry g;
  if (actualSize) {
    g.width = InchesToPixels(pageWidthIn, screenPixPerInch);
    g.height = InchesToPixels(pageHeightIn, screenPixPerInch);
  } else {
    g.width = panelWidth - kScrollBarRoom;
    g.height = RoundHalfEven(g.width * pageHeightIn / pageWidthIn);
  }
  // A panel too narrow to show anything still gets a picture to draw on.
  g.width = std::max(g.width, 1);
  g.height = std::max(g.height, 1);
  g.pixPerInchX = RoundHalfEven(g.width / pageWidthIn);
  g.pixPerInchY = RoundHalfEven(g.height / pageHeightIn);
  return g;
}

}  // namespace lexivane
