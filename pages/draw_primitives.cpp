#include "pages/draw_primitives.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>

#include "data/settings.h"
#include "pages/line_wrap.h"
#include "pages/markup.h"
#include "pages/page_model.h"
#include "pages/printer.h"
#include "pages/qt_text.h"

namespace lexivane {

int NextTextRed = 0;

namespace {

constexpr double kLineHeightExtra = 0.02;  // inches added to the printer's font height
constexpr int kSmallestSurfaceSize = 5;    // points
constexpr double kSubscriptDrop = 0.06;    // inches
constexpr double kSuperscriptRise = 0.04;  // inches
constexpr long long kWidestPen = (1 << 15) - 1;  // pixels; QPen refuses anything wider

QPainter& Canvas(const DrawModuleState& m) {
  if (m.canvas == nullptr) throw std::logic_error("a page primitive was called with no surface");
  return *m.canvas;
}

bool OnWantedPage(const DrawModuleState& m) { return m.pageCounter == m.pageNo; }

// number * numerator / denominator, rounded half away from zero.
int MulDiv(int number, int numerator, int denominator) {
  const long long product = static_cast<long long>(number) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

// Points become pixels at the printer's resolution on a printer or PDF
// page, and at the screen's on a bitmap, which is screen-compatible.
int FontDpi(const QPaintDevice& device) {
  if (device.devType() == QInternal::Image) return ScreenPixPerInch();
  return device.logicalDpiY();
}

int PointsToPixels(int points, int dpi) { return std::max(1, MulDiv(points, dpi, 72)); }

// A page that becomes PDF, the printer's or an export's.
bool IsPdfPage(const QPaintDevice& device) {
  const QPaintEngine* engine = device.paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Pdf;
}

// Fonts come in whole pixels, which at a page's resolution are not whole
// points. Text is measured, and set on a PDF page, at this fine resolution
// and scaled down, so it has its exact size on every page.
constexpr int kFineDpi = 7200;

QFont FineFont(QFont font, int points) {
  // A settings file may ask for any size; a font cannot have every one.
  constexpr long long kLargestPixels = 1 << 24;
  const long long pixels = static_cast<long long>(points) * (kFineDpi / 72);
  font.setPixelSize(static_cast<int>(std::clamp(pixels, 1LL, kLargestPixels)));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void SizeFont(QFont& font, int points, const QPaintDevice& device) {
  if (IsPdfPage(device)) {
    font = FineFont(font, points);
  } else {
    font.setPixelSize(PointsToPixels(points, FontDpi(device)));
  }
}

QFont MakeFont(std::string_view name, unsigned style) {
  QFont font(ToQString(name));
  font.setBold((style & fsBold) != 0);
  font.setItalic((style & fsItalic) != 0);
  font.setKerning(false);  // a text measures as the sum of its parts
  return font;
}

QFont MakeFont(std::string_view name, unsigned style, int pixels) {
  QFont font = MakeFont(name, style);
  font.setPixelSize(pixels);
  return font;
}

void SetSurfaceFontSize(DrawModuleState& m, int points) {
  QPainter& canvas = Canvas(m);
  QFont font = canvas.font();
  SizeFont(font, points, *canvas.device());
  canvas.setFont(font);
  m.surfaceFontSize = points;
}

double FineToDevice(const QPaintDevice& device) {
  return static_cast<double>(device.logicalDpiY()) / kFineDpi;
}

// The distance from a text's top to its baseline on the canvas.
qreal Ascent(const QPainter& canvas) {
  const QPaintDevice& device = *canvas.device();
  if (IsPdfPage(device)) return QFontMetricsF(canvas.font()).ascent() * FineToDevice(device);
  return canvas.fontMetrics().ascent();
}

void DrawTextOn(QPainter& canvas, QPointF baseline, const QString& text) {
  const QPaintDevice& device = *canvas.device();
  if (!IsPdfPage(device)) {
    canvas.drawText(baseline, text);
    return;
  }
  canvas.save();
  canvas.translate(baseline);
  canvas.scale(static_cast<double>(device.logicalDpiX()) / kFineDpi, FineToDevice(device));
  canvas.drawText(QPointF(0, 0), text);
  canvas.restore();
}

void SetPenColor(QPainter& canvas, const QColor& color) {
  QPen pen = canvas.pen();
  pen.setColor(color);
  canvas.setPen(pen);
}

QColor InkColor() { return NextTextRed == 1 ? QColor(255, 0, 0) : QColor(0, 0, 0); }

}  // namespace

void SetModuleFont(DrawModuleState& m, std::string_view name, unsigned style, int size) {
  // Line heights come from the printer in every mode, so lines and page
  // breaks fall alike on the preview and on paper.
  QPrinter& printer = Printer();
  const QFont measuring = MakeFont(name, style, PointsToPixels(size, printer.logicalDpiY()));
  const int printerPixels = QFontMetrics(measuring, &printer).height();
  const int dpiY = PrinterDpiY > 0 ? PrinterDpiY : printer.logicalDpiY();
  m.lineHeight = static_cast<double>(printerPixels) / dpiY + kLineHeightExtra;
  m.headSpace = HeadSpacing != 0 ? m.lineHeight : m.lineHeight / 2;
  m.bodySpace = BodySpacing != 0 ? m.lineHeight : m.lineHeight / 2;
  m.textMetrics = QFontMetricsF(FineFont(MakeFont(name, style), size));

  int surfaceSize = size;
  if (m.printMode != kPrinterPage) {
    surfaceSize = std::max(kSmallestSurfaceSize,
                           RoundHalfEven(static_cast<double>(size) * m.ppiY / ScreenPixPerInch()));
  }
  QPainter& canvas = Canvas(m);
  QFont font = MakeFont(name, style);
  SizeFont(font, surfaceSize, *canvas.device());
  canvas.setFont(font);
  m.surfaceFontSize = surfaceSize;
  if (m.lineWidth != nullptr) {
    *m.penFactor = 1;
    QPen pen = canvas.pen();
    pen.setWidth(ModulePenWidth(m));
    canvas.setPen(pen);
  }
}

double ModuleTextWidth(const DrawModuleState& m, std::string_view text) {
  if (text.empty()) return 0.0;
  return m.textMetrics.horizontalAdvance(ToQString(text)) / kFineDpi;
}

double ModuleMarkupTextWidth(const DrawModuleState& m, std::string_view text) {
  return ModuleTextWidth(m, StripMarkup(text));
}

void DrawModuleTextAt(DrawModuleState& m, std::string_view text, double x, double y) {
  if (OnWantedPage(m) && !text.empty()) {
    QPainter& canvas = Canvas(m);
    SetPenColor(canvas, InkColor());
    // The position is the text's top-left corner; Qt draws at the baseline.
    const QPointF baseline(InchesToPixels(x, m.ppiX), InchesToPixels(y, m.ppiY) + Ascent(canvas));
    DrawTextOn(canvas, baseline, ToQString(text));
    SetPenColor(canvas, Qt::black);
  }
  NextTextRed = 0;
}

void DrawModuleMarkupText(DrawModuleState& m, std::string_view text, double x, double y) {
  const MarkupWalk walk = WalkMarkup(text);
  if (walk.steps.empty()) {
    DrawModuleTextAt(m, text, x, y);
    return;
  }
  if (!CountsAsMarkup(text, ScriptKind::Sub) && m.scriptShift != nullptr) *m.scriptShift = 0.0;
  const int normal = m.surfaceFontSize;
  const int small = std::max(normal - 1, kSmallestSurfaceSize);
  for (const MarkupStep& step : walk.steps) {
    const double shift = step.kind == ScriptKind::Sub ? kSubscriptDrop : -kSuperscriptRise;
    DrawModuleTextAt(m, step.before, x, y);
    x += ModuleTextWidth(m, step.before);
    y += shift;
    if (!step.script) continue;
    SetSurfaceFontSize(m, small);
    DrawModuleTextAt(m, *step.script, x, y);
    SetSurfaceFontSize(m, normal);
    // Advancing by the normal size leaves a little space after the segment.
    x += ModuleTextWidth(m, *step.script);
    y -= shift;
  }
  // The drawers pass their current y, so the tail lands on the text's line.
  if (!walk.tail.empty()) DrawModuleTextAt(m, walk.tail, x, m.curY);
}

void WrapModuleLine(DrawModuleState& m) {
  WrappedLine next = WrapNextLine(m.wrapRest, m.columnWidth,
                                  [&m](std::string_view s) { return ModuleTextWidth(m, s); });
  m.wrapLine = std::move(next.line);
  m.wrapRest = std::move(next.rest);
  if (m.scriptShift != nullptr) *m.scriptShift = next.scriptShift;
}

int ModulePenWidth(const DrawModuleState& m) {
  if (m.lineWidth == nullptr) return 1;
  const long long width = static_cast<long long>(*m.lineWidth) * *m.penFactor;
  return static_cast<int>(std::clamp(width, 0LL, kWidestPen));
}

void StrokeModuleLine(DrawModuleState& m, double x1, double y1, double x2, double y2, bool red) {
  QPainter& canvas = Canvas(m);
  QPen pen(red ? QColor(255, 0, 0) : QColor(0, 0, 0), ModulePenWidth(m), Qt::SolidLine,
           Qt::RoundCap, Qt::RoundJoin);
  canvas.setPen(pen);
  canvas.drawLine(QPoint(InchesToPixels(x1, m.ppiX), InchesToPixels(y1, m.ppiY)),
                  QPoint(InchesToPixels(x2, m.ppiX), InchesToPixels(y2, m.ppiY)));
  SetPenColor(canvas, Qt::black);
}

}  // namespace lexivane
