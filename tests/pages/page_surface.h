#pragma once

// Shared set-up for the page drawing tests: default settings, a 600-dpi PDF
// printer on letter paper, and surfaces to draw on: a white QImage whose
// ink can be examined, or a recording device that keeps every text and
// line it is given.

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QTextItem>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/settings.h"
#include "pages/draw_act.h"
#include "pages/draw_wl.h"
#include "pages/page_model.h"
#include "pages/printer.h"
#include "pages/qt_text.h"
#include "tests/support/temp_home.h"

namespace lexivane::test {

inline void UseDefaultSettings() {
  InitGlobals();
  SettingsDir = (TempHome() / ".config").string() + "/";
  LoadSettings();
}

// Letter paper at 600 dpi with a quarter inch it cannot print on each side.
inline void UseLetterPdfPrinter() {
  QPrinter& printer = Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(600);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
  PrinterDpiX = 600;
  PrinterDpiY = 600;
  PageWidthIn = 8.5f;
  PageHeightIn = 11.0f;
}

inline bool IsInk(QRgb p) { return qRed(p) < 250 || qGreen(p) < 250 || qBlue(p) < 250; }
inline bool IsReddish(QRgb p) { return qRed(p) > 200 && qRed(p) - qGreen(p) > 60; }
inline bool IsGreyish(QRgb p) { return qRed(p) < 200 && std::abs(qRed(p) - qGreen(p)) < 20; }

// Bounding box of the pixels matching `pred` within `area` (whole image by
// default); empty when there are none.
template <typename Pred>
QRect InkBox(const QImage& image, Pred pred, QRect area = QRect()) {
  if (area.isNull()) area = image.rect();
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (pred(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

inline QRect InkBox(const QImage& image, QRect area = QRect()) { return InkBox(image, IsInk, area); }

// Makes `painter` the surface of both drawing modules, as the wanted page 1
// of a preview at `ppi` both ways.
inline void BindModules(QPainter& painter, int ppi) {
  ActCanvas = &painter;
  ActCanvasPpiX = ppi;
  ActCanvasPpiY = ppi;
  ActPrintMode = kPreviewPage;
  ActPageNo = 1;
  ActPageCounter = 1;
  WLCanvas = &painter;
  WLCanvasPpiX = ppi;
  WLCanvasPpiY = ppi;
  WLPrintMode = kPreviewPage;
  WLPageNo = 1;
  WLPageCounter = 1;
}

// A letter page drawn at `ppi` both ways, bound to the puzzle module as the
// wanted page 1 of a preview.
class ImagePage {
 public:
  explicit ImagePage(int ppi, QColor background = Qt::white)
      : image_(RoundHalfEven(8.5 * ppi), 11 * ppi, QImage::Format_RGB32) {
    image_.fill(background);
    painter_ = std::make_unique<QPainter>(&image_);
    BindModules(*painter_, ppi);
  }
  ~ImagePage() { Finish(); }

  QPainter& painter() { return *painter_; }
  const QImage& Finish() {
    if (painter_ && painter_->isActive()) painter_->end();
    return image_;
  }

 private:
  QImage image_;
  std::unique_ptr<QPainter> painter_;
};

// One text or line as the recording device received it, in device pixels.
struct Drawn {
  std::string text;  // empty for a line
  QPointF at;        // a text's baseline origin, a line's first point
  QPointF to;        // a line's second point
  int pixelSize = 0;  // of the text's font, whatever scale it is drawn through
  QColor color;
  qreal penWidth = 0;
  double drawnPixels = 0;  // the text's size on the device
  double top = 0;          // the y of the text's top on the device
};

class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  std::vector<Drawn> drawn;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawRects(const QRectF*, int) override {}
  void drawRects(const QRect*, int) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QTransform toDevice = painter()->combinedTransform();
    const QPointF at = toDevice.map(p);
    const double scale = std::abs(toDevice.m22());
    const double ascent = QFontMetricsF(item.font()).ascent() * scale;
    drawn.push_back({FromQString(item.text()), at, {}, item.font().pixelSize(),
                     painter()->pen().color(), painter()->pen().widthF(),
                     item.font().pixelSize() * scale, at.y() - ascent});
  }
  void drawLines(const QLine* lines, int count) override { RecordLines(lines, count); }
  void drawLines(const QLineF* lines, int count) override { RecordLines(lines, count); }
  Type type() const override { return QPaintEngine::User; }

 private:
  template <typename Line>
  void RecordLines(const Line* lines, int count) {
    for (int i = 0; i < count; ++i) {
      drawn.push_back({"", lines[i].p1(), lines[i].p2(), 0, painter()->pen().color(),
                       painter()->pen().widthF()});
    }
  }
};

// A letter-size device of `ppi` whose fonts resolve at the screen's 96 dpi,
// like a preview bitmap's.
class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(int ppi) : ppi_(ppi) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  std::vector<Drawn>& drawn() { return engine_.drawn; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return RoundHalfEven(8.5 * ppi_);
      case PdmHeight: return 11 * ppi_;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 1000;
    }
  }

 private:
  int ppi_;
  mutable RecordingEngine engine_;
};

// A recording page bound to both modules as the wanted page 1 of a preview.
class RecordingPage {
 public:
  explicit RecordingPage(int ppi) : device_(ppi), painter_(&device_) { BindModules(painter_, ppi); }
  QPainter& painter() { return painter_; }
  std::vector<Drawn>& drawn() { return device_.drawn(); }
  std::vector<Drawn> texts() {
    std::vector<Drawn> out;
    for (const Drawn& d : drawn()) {
      if (!d.text.empty()) out.push_back(d);
    }
    return out;
  }

 private:
  RecordingDevice device_;
  QPainter painter_;
};

}  // namespace lexivane::test
