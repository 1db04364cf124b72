/*
 * Turns a printer's resolution and its sheet and printable rectangles, in device pixels, into a
 * TPrintObject's paper size in inches and unprintable margins. Each MeasurePrinter overload hands
 * on to the next: program printer, then a QPrinter read into PrinterReadings, then the readings,
 * which are checked before any field changes, so a failed check leaves the object as it was.
 */
#include "pages/print_object.h"

#include <QPrinter>

#include "pages/printer.h"
#include "platform/errors.h"

namespace lexivane {
namespace {

// Positive resolutions keep the inch conversions from dividing by zero; the printable area must be
// non-empty and lie inside the sheet.
bool Measurable(const PrinterReadings& r) {
  return r.dpiX > 0 && r.dpiY > 0 && !r.paper.isEmpty() && !r.page.isEmpty() &&
         r.paper.contains(r.page);
}

std::string CannotMeasureMessage(const QString& name) {
  return ThePrinter(name) + " cannot be reached or reports no paper size. Choose another "
                            "printer in the printer setup.";
}

}  // namespace

PrinterReadings ReadPrinter(const QPrinter& printer) {
  PrinterReadings r;
  r.name = printer.printerName();
  r.dpiX = printer.logicalDpiX();
  r.dpiY = printer.logicalDpiY();
  r.paper = printer.paperRect(QPrinter::DevicePixel).toRect();
  r.page = printer.pageRect(QPrinter::DevicePixel).toRect();
  return r;
}

void TPrintObject::MeasurePrinter() { MeasurePrinter(Printer()); }

void TPrintObject::MeasurePrinter(const QPrinter& printer) { MeasurePrinter(ReadPrinter(printer)); }

void TPrintObject::MeasurePrinter(const PrinterReadings& r) {
  if (!Measurable(r)) throw AppError(CannotMeasureMessage(r.name));
  LogPixelsY = r.dpiY;
  LogPixelsX = r.dpiX;
  OffsetLeft = r.page.left() - r.paper.left();
  OffsetTop = r.page.top() - r.paper.top();
  PhysWidth = r.paper.width();
  PhysHeight = r.paper.height();
  PaperWidthIn = static_cast<float>(PhysWidth) / LogPixelsX;
  PaperHeightIn = static_cast<float>(PhysHeight) / LogPixelsY;
  // For example, a 2550-pixel sheet with the printable area starting at 75 and 2400 wide leaves
  // 2550 - 75 - 2400 = 75 pixels on the right.
  GapRight = PhysWidth - OffsetLeft - r.page.width();
  GapBottom = PhysHeight - OffsetTop - r.page.height();
}

float TPrintObject::XPixelsToInches(int pixels) const {
  return static_cast<float>(pixels) / LogPixelsX;
}

float TPrintObject::YPixelsToInches(int pixels) const {
  return static_cast<float>(pixels) / LogPixelsY;
}

}  // namespace lexivane
