/*
 * Prints the loaded word list in two passes. First, a pass in printer mode with all drawing
 * clipped away counts the pages on the printer's own canvas. Then each page is drawn onto a new
 * page of the job. Both passes go through DrawTargetPage, which sets the shared WLPrintMode and
 * WLPageNo globals before drawing; the count comes back in WLPageCounter.
 */
#include "mainwindow/listprint/word_list_printing.h"

#include <QPainter>

#include "data/globals.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/common/print_job.h"
#include "pages/page_model.h"
#include "pages/word_list_page.h"

namespace lexivane {
namespace {

void DrawTargetPage(QPainter& canvas, int page, int ppiX, int ppiY) {
  WLPrintMode = kPrinterPage;
  WLPageNo = page;
  const QPaintDevice& device = *canvas.device();
  DrawWordListPage(canvas, page, device.width(), device.height(), kPrinterPage, ppiX, ppiY);
}

}  // namespace

int WordListTargetPageCount(QPainter& canvas, int ppiX, int ppiY) {
  // An empty list has no pages, so the job that follows prints none.
  if (WLWordCount <= 0) return 0;
  canvas.save();
  // The entry clears its surface; on a page already printed that would
  // wipe it, so the pass draws into nothing.
  canvas.setClipRect(QRect(0, 0, 0, 0));
  DrawTargetPage(canvas, 0, ppiX, ppiY);
  canvas.restore();
  return WLPageCounter;
}

bool PrintWordListPages(const QString& title, const std::function<void()>& measurePaper) {
  if (!ReviewPrinterSetup()) return false;
  measurePaper();
  StopRequested = 0;
  PrintJob job;
  if (!job.Begin(title)) return false;
  const int ppiX = job.PixPerInchX();
  const int ppiY = job.PixPerInchY();
  const int pages = WordListTargetPageCount(job.Canvas(), ppiX, ppiY);
  // Printed pages run from 1; page 0 is only the counting pass.
  for (int p = 1; p <= pages; ++p) {
    LetMessagesRunDuringJob();
    if (StopRequested == 1) {
      job.Stop();
      break;
    }
    DrawTargetPage(job.NextPage(), p, ppiX, ppiY);
  }
  job.End();
  return true;
}

}  // namespace lexivane
