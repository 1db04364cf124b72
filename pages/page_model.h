#pragma once

class QPainter;

// The page model shared by the puzzle pages and the word list pages: every
// position is in inches from the paper's top-left corner, and each drawing
// call lays the whole document out and inks only the wanted page. The
// margins and the gutter are settings (data/settings.h).
namespace lexivane {

// Drawing modes of ActPrintMode and WLPrintMode.
constexpr int kCountPages = 0;
constexpr int kPreviewPage = 1;
constexpr int kPrinterPage = 2;

extern float PageWidthIn;   // the printer's paper, inches
extern float PageHeightIn;
extern int PrinterDpiX;     // the printer's pixels per inch
extern int PrinterDpiY;

extern int ActPrintMode;
extern int WLPrintMode;
extern int ActPageNo;       // the wanted page, from 1; 0 while counting
extern int WLPageNo;
extern int ActPageCount;    // pages found by the last counting pass
extern int WLPageCount;
extern int ActPixPerInchX;  // pixels per inch of the preview bitmaps
extern int ActPixPerInchY;
extern int WLPixPerInchX;
extern int WLPixPerInchY;
extern int ActPreviewWidth;
extern int ActPreviewHeight;
extern int WLPreviewWidth;
extern int WLPreviewHeight;
extern int ActPreviewFullSize;  // 0 fitted to the panel, 1 actual size
extern int WLPreviewFullSize;

// The target and position of the current drawing call, one set per module.
extern QPainter* ActCanvas;
extern QPainter* WLCanvas;
extern int ActCanvasPpiX;
extern int ActCanvasPpiY;
extern int WLCanvasPpiX;
extern int WLCanvasPpiY;
extern int ActPageCounter;  // the page being laid out, from 1
extern int WLPageCounter;
extern double ActCurY;      // inches
extern double WLCurY;

// Nearest integer, a half going to the even neighbour; NaN gives 0 and
// values beyond a billion are held there.
int RoundHalfEven(double value);

// Inches to pixels on a surface of `pixelsPerInch`.
int InchesToPixels(double inches, int pixelsPerInch);

// The primary screen's logical pixels per inch: the resolution of the main
// window and of every screen-compatible surface.
int ScreenPixPerInch();

}  // namespace lexivane
