#include "pages/printer.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace lexivane {

QPrinter& Printer() {
  static std::unique_ptr<QPrinter> printer;
  if (!printer) {
    const QPrinterInfo system_default = QPrinterInfo::defaultPrinter();
    if (system_default.isNull()) {
      printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
      printer = std::make_unique<QPrinter>(system_default, QPrinter::HighResolution);
    }
  }
  return *printer;
}

}  // namespace lexivane
