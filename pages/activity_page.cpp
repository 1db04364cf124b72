/*
 * Draws one puzzle page. DrawActivityPage first stores the canvas and its pixels per inch in the
 * shared DrawAct globals. When a page is ready, it clears the painted area to white, sets the line
 * width for the activity and adds the margin guide on previews. It then hands over to the drawers
 * of the current activity.
 */
#include "pages/activity_page.h"

#include <QPainter>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/puzzle_grid.h"
#include "pages/activity_blocks.h"
#include "pages/activity_drawers.h"
#include "pages/draw_act.h"

namespace lexivane {
namespace {

constexpr int kWordsReady = 1;

// A sudoku always has a page. Every other activity needs ActError equal to 1 and at least one
// placed word.
bool HasPageToDraw() {
  if (CurActivity == kActSudoku) return true;
  return ActError == kWordsReady && PuzPlacedCount > 0;
}

void ClearSurface(QPainter& canvas) {
  const QPaintDevice& device = *canvas.device();
  // With clipping on, only the clipped area is cleared; otherwise the whole device is.
  const QRect area = canvas.hasClipping() ? canvas.clipBoundingRect().toAlignedRect()
                                          : QRect(0, 0, device.width(), device.height());
  canvas.fillRect(area, Qt::white);
}

void DrawActivity() {
  switch (CurActivity) {
    case kActKrissKrossClues:
    case kActKrissKrossFirstLetter:
    case kActKrissKrossWords:
      DrawKrissKrossGrid();
      DrawWordBankList();
      break;
    case kActCrossword:
      DrawCrosswordGrid();
      DrawCrosswordClues();
      break;
    case kActSudoku:
      DrawSudokuPage();
      break;
    default:
      break;
  }
}

}  // namespace

void DrawActivityPage(QPainter& canvas, int /*page*/, int /*width*/, int /*height*/, int mode,
                      int ppiX, int ppiY) {
  // Canvas, pen and resolution are set even when the function returns early because nothing is
  // ready.
  ActCanvas = &canvas;
  canvas.setPen(Qt::black);
  ActCanvasPpiX = ppiX;
  ActCanvasPpiY = ppiY;
  if (!HasPageToDraw()) return;
  ClearSurface(canvas);
  // The sudoku uses SudLine; every other activity uses CWPLine.
  ActLineWidth = CurActivity == kActSudoku ? SudLine : CWPLine;
  if (Margins == 1 && mode == kPreviewPage) DrawMarginFrame();
  DrawActivity();
}

}  // namespace lexivane
