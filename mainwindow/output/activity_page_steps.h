#pragma once

class QPainter;

namespace lexivane {

class PrintJob;
struct OutputWindowParts;

// The two drawing steps of every print and export loop.

// Draws page `page` of the activity into the preview bitmap at the
// preview's pixels per inch and has the window show it.
void PreviewStep(const OutputWindowParts& parts, int page);

// Draws page `page` on `canvas`, a printer or PDF page of `ppiX` by `ppiY`
// pixels per layout inch.
void TargetStep(QPainter& canvas, int page, int ppiX, int ppiY);

// The pages the activity takes on `canvas` at those pixels per inch: a pass
// in printer mode that inks nothing, so a target whose text measures wider
// than the preview's still gets every page.
int TargetPageCount(QPainter& canvas, int ppiX, int ppiY);

// The printer step: the next page of the job, drawn.
void PrinterStep(PrintJob& job, int page);
int PrinterPageCount(PrintJob& job);

}  // namespace lexivane
