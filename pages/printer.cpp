#include "pages/printer.h"

#include <QPageLayout>
#include <QPageRanges>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include "platform/start_state.h"

#include <memory>

namespace lexivane {
namespace {

constexpr int kPrintDotsPerInch = 300;

// Where Qt keeps a printer's CUPS job options, as name, value, name, ...
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

std::unique_ptr<QPrinter> StartPrinter() {
  const QPrinterInfo queue = QPrinterInfo::printerInfo(StartQueueName(
      QPrinterInfo::defaultPrinterName(), QPrinterInfo::availablePrinterNames()));
  if (queue.isNull()) {
    auto printer = std::make_unique<QPrinter>();
    printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
  }
  auto printer = std::make_unique<QPrinter>(queue);
  // Qt keeps its own A4 on any queue that knows A4; the teacher's queue may
  // be set to Letter.
  const QPageSize paper = queue.defaultPageSize();
  if (paper.isValid()) printer->setPageSize(paper);
  return printer;
}

std::unique_ptr<QPrinter> programPrinter;

// The next use makes the printer anew, with the system's settings.
const StartStateReset kResetPrinter([] { programPrinter.reset(); });

}  // namespace

QPrinter& Printer() {
  if (!programPrinter) {
    programPrinter = StartPrinter();
    // Pens are set in pixels of the page: at this resolution a one-pixel
    // grid line shows plainly on paper and the tripled sudoku lines come
    // out as thick as on the screen.
    programPrinter->setResolution(kPrintDotsPerInch);
    UseJobPage(*programPrinter);
  }
  return *programPrinter;
}

void UseJobPage(QPrinter& printer) {
  // The minimum margins turn with the paper, so the paper turns first.
  printer.setPageOrientation(QPageLayout::Portrait);
  const QPageLayout layout = printer.pageLayout();
  printer.setPageMargins(layout.minimumMargins(), layout.units());
}

void PrintEveryPage(QPrinter& printer) {
  printer.setPrintRange(QPrinter::AllPages);
  printer.setPageRanges(QPageRanges());
  // The job options a print server gets: the setup dialog puts the page
  // set and any range there too.
  QPrintEngine* engine = printer.printEngine();
  const QStringList options = engine->property(kCupsOptions).toStringList();
  QStringList kept;
  for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
    if (options[i] == "page-set" || options[i] == "page-ranges") continue;
    kept << options[i] << options[i + 1];
  }
  if (kept.size() != options.size()) engine->setProperty(kCupsOptions, kept);
}

QString StartQueueName(const QString& defaultName, const QStringList& queueNames) {
  if (!defaultName.isEmpty()) return defaultName;
  return queueNames.isEmpty() ? QString() : queueNames.first();
}

std::string ThePrinter(const QString& name) {
  if (name.isEmpty()) return "The printer";
  return "The printer \"" + name.toStdString() + "\"";
}

}  // namespace lexivane
