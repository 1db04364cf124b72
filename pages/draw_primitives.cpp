#include "pages/draw_primitives.h"

#include <QFont>
#include <QFontMetrics>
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
constexpr int kSmallestScriptSize = 5;     // points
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

int PointsToPixels(int points, int dpi) { return std::max(1, MulDiv(points, dpi, 72)); }

// Fonts come in whole pixels, and at a page's resolution a whole number of
// pixels is rarely the size a text was measured at: at 55 pixels per inch an
// 8-point font would draw 7 pixels, 15 % wider. So text is measured with the
// font at this fine resolution and drawn with it through a scale down to the
// surface's pixels per inch, unhinted, so its widths are those it was
// measured at on every surface: the preview, a picture, a PDF page.
constexpr int kFineDpi = 7200;

QFont FineFont(QFont font, int points) {
  // A settings file may ask for any size; a font cannot have every one.
  constexpr long long kLargestPixels = 1 << 24;
  const long long pixels = static_cast<long long>(points) * (kFineDpi / 72);
  font.setPixelSize(static_cast<int>(std::clamp(pixels, 1LL, kLargestPixels)));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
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
  canvas.setFont(FineFont(canvas.font(), points));
  m.surfaceFontSize = points;
}

double FineToSurface(int ppi) { return static_cast<double>(ppi) / kFineDpi; }

// The distance from a text's top to its baseline on the surface.
qreal Ascent(const DrawModuleState& m) {
  return QFontMetricsF(Canvas(m).font()).ascent() * FineToSurface(m.ppiY);
}

void DrawTextOn(const DrawModuleState& m, QPointF baseline, const QString& text) {
  QPainter& canvas = Canvas(m);
  canvas.save();
  canvas.translate(baseline);
  canvas.scale(FineToSurface(m.ppiX), FineToSurface(m.ppiY));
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
  // Measured and drawn with one font, at the size asked for on every surface.
  const QFont font = FineFont(MakeFont(name, style), size);
  m.textMetrics = QFontMetricsF(font);
  QPainter& canvas = Canvas(m);
  canvas.setFont(font);
  m.surfaceFontSize = size;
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
    const QPointF baseline(InchesToPixels(x, m.ppiX), InchesToPixels(y, m.ppiY) + Ascent(m));
    DrawTextOn(m, baseline, ToQString(text));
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
  // A point smaller, but not below five points unless the text itself is.
  const int small = std::min(normal, std::max(normal - 1, kSmallestScriptSize));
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

double DrawModuleWrapped(DrawModuleState& m, const std::string& text, double room, double y,
                         const DrawLineFn& draw) {
  const double columnBefore = m.columnWidth;
  const double curYBefore = m.curY;
  const std::string restBefore = m.wrapRest;
  m.columnWidth = room;
  m.wrapRest = text;
  for (bool first = true; first || !m.wrapRest.empty(); first = false) {
    WrapModuleLine(m);
    if (!first) y += m.lineHeight;
    // The markup drawer puts a line's tail at the current y.
    m.curY = y;
    draw(m.wrapLine, y);
  }
  m.columnWidth = columnBefore;
  m.curY = curYBefore;
  m.wrapRest = restBefore;
  return y;
}

double DrawModuleCentredTitle(DrawModuleState& m, const std::string& title, double y) {
  const double widerMargin = std::max(LeftMargin, RightMargin);
  // A title narrower than this room still wraps to it.
  constexpr double kLeastRoom = 1.0;
  const double room = std::max(PageWidthIn - 2 * widerMargin, kLeastRoom);
  // Centred as drawn, without its tags, so a title with markup stays centred.
  const auto drawCentred = [&m](const std::string& line, double lineY) {
    const double x = PageWidthIn / 2.0 - ModuleMarkupTextWidth(m, line) / 2.0;
    DrawModuleMarkupText(m, line, x, lineY);
  };
  if (ModuleMarkupTextWidth(m, title) <= room) {
    const double curYBefore = m.curY;
    m.curY = y;
    drawCentred(title, y);
    m.curY = curYBefore;
    return y;
  }
  return DrawModuleWrapped(m, title, room, y, drawCentred);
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
