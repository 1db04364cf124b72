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
#include "platform/file_io.h"

namespace lexivane {
namespace {

// The file a name chosen for printing to PDF writes, as the teacher is
// asked about it: absolute, and with ".pdf" when typed without an extension.
std::string PdfFileOf(const QString& chosen) {
  const QString path = QFileInfo(chosen).absoluteFilePath();
  return PathFromQString(QFileInfo(path).suffix().isEmpty() ? path + ".pdf" : path);
}

// Every print to a file asks for its name here, whatever the setup dialog's
// own field held: that name is only suggested. Empty when cancelled.
std::string NamePdfFile(QPrinter& printer) {
  const QString path = ChooseSavePath("Print to PDF file", printer.outputFileName(),
                                      "PDF files (*.pdf)", PdfFileOf);
  if (path.isEmpty()) return {};
  const std::string file = PdfFileOf(path);
  // Suggested next time; the setup dialog shows it with its file printer chosen.
  printer.setOutputFileName(PathToQString(file));
  return file;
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

bool ReviewPrinterSetup() {
  // One job at a time; a Print pressed while a job runs must not clear that
  // job's Abort.
  PassJobGate();
  if (PrnCheck != 0 && PrnAlways != 1) return true;
  PrnCheck = 1;
  return RunPrinterSetupDialog();
}

bool RunPrinterSetupDialog() {
  QPrinter& printer = Printer();
  const PrinterChoice before(printer);
  if (Dialogs().PrinterSetup(printer)) {
    UseJobPage(printer);
    PrintEveryPage(printer);
    return true;
  }
  before.RestoreOn(printer);
  return false;
}

bool PrintJob::Begin(const QString& title) {
  QPrinter& printer = Printer();
  RaiseUnlessAccepted(CurrentSpooler().BeforeJob(printer), printer.printerName());
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    filePath_ = NamePdfFile(printer);
    if (filePath_.empty()) return false;
  }
  running_.emplace();
  printer.setPageOrientation(QPageLayout::Portrait);
  PrintEveryPage(printer);
  printer.setDocName(title);
  printer_ = &printer;
  device_ = &printer;
  if (!filePath_.empty()) {
    fileBuffer_.open(QIODevice::WriteOnly);
    // The writer has no colour mode, so a "Grayscale" choice in the setup
    // does not reach the file: its pages are in colour.
    file_ = std::make_unique<QPdfWriter>(&fileBuffer_);
    file_->setResolution(printer.resolution());
    file_->setPageLayout(printer.pageLayout());
    file_->setTitle(title);
    file_->setCreator(printer.creator());
    device_ = file_.get();
  }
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
  if (!sent) return;
  if (file_) {
    // Part of a document must not replace the teacher's file.
    if (stopped_) return;
    WriteFileAtomically(filePath_, fileBuffer_.data().toStdString());
  }
  RaiseUnlessAccepted(CurrentSpooler().AfterJob(printer), printer.printerName());
}

PrintJob::~PrintJob() {
  if (printer_ != nullptr) Close();
}

QPainter& PrintJob::NextPage() {
  if (!pageUsed_) {
    if (!painter_.begin(device_)) {
      throw AppError(file_ ? "Unable to write to " + filePath_
                           : "The printer could not start the print job.");
    }
  } else if (!(file_ ? file_->newPage() : printer_->newPage())) {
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
