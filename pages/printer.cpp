#include "pages/printer.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/start_state.h"

#include <memory>

namespace lexivane {
namespace {

constexpr int kPrintDotsPerInch = 300;

std::unique_ptr<QPrinter> printer;

// The next use makes the printer anew, with the system's settings.
const StartStateReset kResetPrinter([] { printer.reset(); });

}  // namespace

QPrinter& Printer() {
  if (!printer) {
    const QPrinterInfo system_default = QPrinterInfo::defaultPrinter();
    if (system_default.isNull()) {
      printer = std::make_unique<QPrinter>();
      printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
      printer = std::make_unique<QPrinter>(system_default);
    }
    // Pens are set in pixels of the page: at this resolution a one-pixel
    // grid line shows plainly on paper and the tripled sudoku lines come
    // out as thick as on the screen.
    printer->setResolution(kPrintDotsPerInch);
  }
  return *printer;
}

}  // namespace lexivane
