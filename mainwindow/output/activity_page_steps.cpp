/*
 * Holds the two drawing steps that every print and export loop uses, and the page counting pass
 * built on them. PreviewStep draws into the window's bitmap in preview mode. TargetStep draws on a
 * printer or PDF canvas in printer mode. Each sets the ActPageNo and ActPrintMode globals before
 * drawing.
 */
#include "mainwindow/output/activity_page_steps.h"

#include <QPainter>

#include "data/globals.h"
#include "mainwindow/common/print_job.h"
#include "mainwindow/output/activity_output.h"
#include "mainwindow/widgets/paint_box.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "pages/activity_page.h"
#include "pages/page_model.h"

namespace lexivane {

void PreviewStep(const OutputWindowParts& parts, int page) {
  ActPageNo = page;
  ActPrintMode = kPreviewPage;
  QImage& bitmap = parts.ActBitmap;
  // A null bitmap is not drawn, but the window is still repainted.
  if (!bitmap.isNull()) {
    QPainter painter(&bitmap);
    DrawActivityPage(painter, page, bitmap.width(), bitmap.height(), kPreviewPage,
                     ActPixPerInchX, ActPixPerInchY);
  }
  parts.window.update();
  if (parts.Puz.PActPaintBox != nullptr) parts.Puz.PActPaintBox->update();
}

void TargetStep(QPainter& canvas, int page, int ppiX, int ppiY) {
  ActPrintMode = kPrinterPage;
  ActPageNo = page;
  const QPaintDevice& device = *canvas.device();
  DrawActivityPage(canvas, page, device.width(), device.height(), kPrinterPage, ppiX, ppiY);
}

int TargetPageCount(QPainter& canvas, int ppiX, int ppiY) {
  if (CurActivity == kActSudoku) return 1;  // a sudoku is always one page
  // The counting pass draws page 0, so the page and mode globals are saved here and put back
  // afterwards. The count comes back in ActPageCounter, which is reset to 0 first.
  const int savedPage = ActPageNo;
  const int savedMode = ActPrintMode;
  ActPageCounter = 0;
  canvas.save();
  // The entry clears its surface; on a page already printed that would
  // wipe it, so the pass draws into nothing.
  canvas.setClipRect(QRect(0, 0, 0, 0));
  TargetStep(canvas, 0, ppiX, ppiY);
  canvas.restore();
  ActPageNo = savedPage;
  ActPrintMode = savedMode;
  return ActPageCounter;
}

void PrinterStep(PrintJob& job, int page) {
  TargetStep(job.NextPage(), page, job.PixPerInchX(), job.PixPerInchY());
}

int PrinterPageCount(PrintJob& job) {
  return TargetPageCount(job.Canvas(), job.PixPerInchX(), job.PixPerInchY());
}

}  // namespace lexivane
