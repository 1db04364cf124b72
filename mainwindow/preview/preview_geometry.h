#pragma once

namespace lexivane {

// The size of a page preview in pixels and its pixels per inch.
struct PreviewGeometry {
  int width = 0;
  int height = 0;
  int pixPerInchX = 0;
  int pixPerInchY = 0;
};

// Fitted: the page takes the panel's width less room for the scroll bar.
// Actual size: the page at the screen's pixels per inch.
PreviewGeometry FitPreview(bool actualSize, int panelWidth, int screenPixPerInch,
                           double pageWidthIn, double pageHeightIn);

}  // namespace lexivane
