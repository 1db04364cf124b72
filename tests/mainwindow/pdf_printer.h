#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "pages/printer.h"

namespace lexivane::test {

// The program's printer as a 600 dpi PDF printer on `paper` with quarter-inch
// unprintable margins, so pages measure the same on every machine.
inline void UsePdfPrinter(QPageSize::PageSizeId paper) {
  QPrinter& printer = Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(600);
  printer.setPageSize(QPageSize(paper));
  printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
  printer.setOutputFileName(QString());
}

}  // namespace lexivane::test
