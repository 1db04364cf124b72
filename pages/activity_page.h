#pragma once

class QPainter;

namespace lexivane {

// Counts, previews or prints one puzzle page on `canvas`, whose pixels per
// inch are ppiX by ppiY. The layout follows ActPrintMode and ActPageNo;
// `mode` only decides the margin guide (drawn for 1, a preview, when the
// setting Margins is 1). `page`, `width` and `height` are not used: the
// layout is made on PageWidthIn by PageHeightIn. With nothing ready to draw
// the surface is left untouched.
void DrawActivityPage(QPainter& canvas, int page, int width, int height, int mode, int ppiX,
                      int ppiY);

}  // namespace lexivane
