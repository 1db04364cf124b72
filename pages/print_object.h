#pragma once

#include <QRect>
#include <QString>

class QPrinter;

namespace lexivane {

// What a printer reports about itself, in its own pixels.
struct PrinterReadings {
  QString name;
  int dpiX = 0;
  int dpiY = 0;
  QRect paper;  // the whole sheet
  QRect page;   // the printable area, within the sheet
};

PrinterReadings ReadPrinter(const QPrinter& printer);

// The printer's resolution, paper size and unprintable margins.
class TPrintObject {
 public:
  int LogPixelsY = 0;
  int LogPixelsX = 0;
  int PhysWidth = 0;
  int PhysHeight = 0;
  float PaperHeightIn = 0.0f;
  float PaperWidthIn = 0.0f;
  int OffsetLeft = 0;
  int GapRight = 0;
  int OffsetTop = 0;
  int GapBottom = 0;

  // Measures the program's printer (Printer()), or the one given. Raises an
  // AppError when the printer reports no usable resolution or paper.
  void MeasurePrinter();
  void MeasurePrinter(const QPrinter& printer);
  void MeasurePrinter(const PrinterReadings& readings);

  float XPixelsToInches(int pixels) const;
  float YPixelsToInches(int pixels) const;
  float PageWidthInches() const { return PaperWidthIn; }
  float PageHeightInches() const { return PaperHeightIn; }
  float TopOffsetInches() const { return YPixelsToInches(OffsetTop); }
  float BottomOffsetInches() const { return YPixelsToInches(GapBottom); }
  float LeftOffsetInches() const { return XPixelsToInches(OffsetLeft); }
  float RightOffsetInches() const { return XPixelsToInches(GapRight); }
};

}  // namespace lexivane
