#include "pages/page_model.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/start_state.h"

#include <algorithm>
#include <cmath>

namespace lexivane {

float PageWidthIn = 8.5f;
float PageHeightIn = 11.0f;
int PrinterDpiX = 0;
int PrinterDpiY = 0;

int ActPrintMode = kCountPages;
int WLPrintMode = kCountPages;
int ActPageNo = 0;
int WLPageNo = 0;
int ActPageCount = 0;
int WLPageCount = 0;
int ActPixPerInchX = 0;
int ActPixPerInchY = 0;
int WLPixPerInchX = 0;
int WLPixPerInchY = 0;
int ActPreviewWidth = 0;
int ActPreviewHeight = 0;
int WLPreviewWidth = 0;
int WLPreviewHeight = 0;
int ActPreviewFullSize = 0;
int WLPreviewFullSize = 0;

QPainter* ActCanvas = nullptr;
QPainter* WLCanvas = nullptr;
int ActCanvasPpiX = 0;
int ActCanvasPpiY = 0;
int WLCanvasPpiX = 0;
int WLCanvasPpiY = 0;
int ActPageCounter = 1;
int WLPageCounter = 1;
double ActCurY = 0.0;
double WLCurY = 0.0;

namespace {

void ResetPageModel() {
  PageWidthIn = 8.5f;
  PageHeightIn = 11.0f;
  ActPrintMode = WLPrintMode = kCountPages;
  ResetToZero(PrinterDpiX, PrinterDpiY, ActPageNo, WLPageNo, ActPageCount, WLPageCount,
              ActPixPerInchX, ActPixPerInchY, WLPixPerInchX, WLPixPerInchY, ActPreviewWidth,
              ActPreviewHeight, WLPreviewWidth, WLPreviewHeight, ActPreviewFullSize,
              WLPreviewFullSize, ActCanvas, WLCanvas, ActCanvasPpiX, ActCanvasPpiY, WLCanvasPpiX,
              WLCanvasPpiY, ActCurY, WLCurY);
  ActPageCounter = WLPageCounter = 1;
}

const StartStateReset kResetPageModel(ResetPageModel);

}  // namespace

int RoundHalfEven(double value) {
  // A zero resolution or margins far past the paper give positions that are
  // undefined or out of range; they stay far off the page, with room for a
  // font's ascent to be added.
  constexpr double kFarthest = 1 << 30;
  if (std::isnan(value)) return 0;
  // The default rounding mode takes halves to the even neighbour.
  return static_cast<int>(std::nearbyint(std::clamp(value, -kFarthest, kFarthest)));
}

int InchesToPixels(double inches, int pixelsPerInch) {
  return RoundHalfEven(inches * pixelsPerInch);
}

int ScreenPixPerInch() {
  constexpr int kFallbackDpi = 96;  // no screen, e.g. before the application starts
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return kFallbackDpi;
  return RoundHalfEven(screen->logicalDotsPerInchY());
}

}  // namespace lexivane
