#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "pages/printer.h"

namespace lexivane::test {

// The program's printer as a PDF printer of `dotsPerInch` on `paper` with
// unprintable margins of `unprintableInches`, so pages measure the same on
// every machine.
inline void UsePdfPrinter(QPageSize::PageSizeId paper, double unprintableInches = 0.25,
                          int dotsPerInch = 600) {
  QPrinter& printer = Printer();
  // Emptying the file name turns the printer back to a system queue when
  // there is one, so the name goes first.
  printer.setOutputFileName(QString());
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(dotsPerInch);
  printer.setPageSize(QPageSize(paper));
  const double m = unprintableInches;
  printer.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Inch);
}

}  // namespace lexivane::test
