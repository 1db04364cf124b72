#include "mainwindow/common/print_job.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

#include "data/settings.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/common/replace_question.h"
#include "mainwindow/common/spooler.h"
#include "pages/printer.h"
#include "pages/qt_path.h"
#include "platform/errors.h"

namespace lexivane {
namespace {

// The file a name chosen for printing to PDF writes: one typed without an
// extension gets ".pdf".
std::string PdfFileOf(const QString& chosen) {
  return PathFromQString(QFileInfo(chosen).suffix().isEmpty() ? chosen + ".pdf" : chosen);
}

// A printer that writes a file, when no system printer is installed,
// prints to a PDF file the user names.
bool NamePdfFile(QPrinter& printer, bool setupDialogShown) {
  if (printer.outputFormat() != QPrinter::PdfFormat) return true;
  if (setupDialogShown && !printer.outputFileName().isEmpty()) return true;
  const QString path = ChooseSavePath("Print to PDF file", printer.outputFileName(),
                                      "PDF files (*.pdf)", PdfFileOf);
  if (path.isEmpty()) return false;
  printer.setOutputFileName(PathToQString(PdfFileOf(path)));
  return true;
}

// What the setup dialog may change, kept to undo a Cancel.
struct PrinterChoice {
  QPrinter::OutputFormat format;
  QString name;
  QString file;
  QPageLayout layout;
  int resolution;

  explicit PrinterChoice(const QPrinter& p)
      : format(p.outputFormat()),
        name(p.printerName()),
        file(p.outputFileName()),
        layout(p.pageLayout()),
        resolution(p.resolution()) {}

  void RestoreOn(QPrinter& p) const {
    // A printer or format switch resets the paper, so the paper goes last.
    p.setOutputFormat(format);
    if (format == QPrinter::NativeFormat) p.setPrinterName(name);
    p.setOutputFileName(file);
    p.setResolution(resolution);
    p.setPageLayout(layout);
  }
};

}  // namespace

bool ReviewPrinterSetup(bool& dialogShown) {
  // One job at a time; a Print pressed while a job runs must not clear that
  // job's Abort.
  PassJobGate();
  dialogShown = false;
  if (PrnCheck != 0 && PrnAlways != 1) return true;
  PrnCheck = 1;
  dialogShown = true;
  return RunPrinterSetupDialog();
}

bool RunPrinterSetupDialog() {
  QPrinter& printer = Printer();
  const PrinterChoice before(printer);
  if (Dialogs().PrinterSetup(printer)) {
    UseJobPage(printer);
    return true;
  }
  before.RestoreOn(printer);
  return false;
}

bool PrintJob::Begin(const QString& title, bool setupDialogShown) {
  QPrinter& printer = Printer();
  RaiseUnlessAccepted(CurrentSpooler().BeforeJob(printer), printer.printerName());
  if (!NamePdfFile(printer, setupDialogShown)) return false;
  running_.emplace();
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(title);
  printer_ = &printer;
  return true;
}

void PrintJob::Close() {
  if (measurePainter_.isActive()) measurePainter_.end();
  if (painter_.isActive()) painter_.end();
  printer_->setDocName(QString());
  running_.reset();
}

void PrintJob::End() {
  if (printer_ == nullptr) return;
  const bool sent = pageUsed_;
  Close();
  QPrinter& printer = *printer_;
  printer_ = nullptr;
  if (sent) RaiseUnlessAccepted(CurrentSpooler().AfterJob(printer), printer.printerName());
}

PrintJob::~PrintJob() {
  if (printer_ != nullptr) Close();
}

QPainter& PrintJob::NextPage() {
  if (!pageUsed_) {
    if (!painter_.begin(printer_)) {
      const QString file = printer_->outputFileName();
      throw AppError(file.isEmpty() ? "The printer could not start the print job."
                                    : "Unable to write to " + PathFromQString(file));
    }
  } else if (!printer_->newPage()) {
    throw AppError("The printer could not start a new page.");
  }
  pageUsed_ = true;
  // The printer draws from the corner of what it can print; the layout
  // measures from the paper's.
  const QPointF printable = printer_->pageRect(QPrinter::DevicePixel).topLeft() -
                            printer_->paperRect(QPrinter::DevicePixel).topLeft();
  painter_.resetTransform();
  painter_.translate(-printable);
  return painter_;
}

QPainter& PrintJob::Canvas() {
  if (!measurePainter_.isActive()) {
    // A PDF writer measures text as the printer's own PDF engine does.
    measureBuffer_.open(QIODevice::WriteOnly);
    measure_ = std::make_unique<QPdfWriter>(&measureBuffer_);
    measure_->setResolution(printer_->resolution());
    measure_->setPageLayout(printer_->pageLayout());
    measurePainter_.begin(measure_.get());
  }
  return measurePainter_;
}

int PrintJob::PixPerInchX() const { return printer_->logicalDpiX(); }
int PrintJob::PixPerInchY() const { return printer_->logicalDpiY(); }

}  // namespace lexivane
