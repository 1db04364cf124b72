/*
 * Drives one print job. ReviewPrinterSetup passes the job gate and decides whether to show the
 * setup dialog. PrintJob::Begin then names a PDF file when needed, marks the job running and
 * starts the painter. NextPage hands out the painter and asks the printer for a new page only
 * after the first. The destructor ends painting and clears the title.
 */
#include "mainwindow/print_job.h"

#include <QFileInfo>
#include <QPrinter>

#include "data/settings.h"
#include "mainwindow/dialog_facade.h"
#include "mainwindow/job_gate.h"
#include "pages/page_model.h"
#include "pages/printer.h"
#include "pages/qt_path.h"
#include "platform/errors.h"

namespace lexivane {
namespace {

// A printer that writes a file, when no system printer is installed,
// prints to a PDF file the user names.
bool NamePdfFile(QPrinter& printer, bool setupDialogShown) {
  if (printer.outputFormat() != QPrinter::PdfFormat) return true;
  // A name set in the setup dialog just shown is kept; otherwise the user is asked for a name on
  // each job.
  if (setupDialogShown && !printer.outputFileName().isEmpty()) return true;
  const QString path = Dialogs().SaveFileName("Print to PDF file", printer.outputFileName(),
                                              "PDF files (*.pdf)");
  if (path.isEmpty()) return false;
  // "quiz" becomes "quiz.pdf"; a name with any suffix is kept as typed.
  printer.setOutputFileName(QFileInfo(path).suffix().isEmpty() ? path + ".pdf" : path);
  return true;
}

}  // namespace

bool ReviewPrinterSetup(bool& dialogShown) {
  // The printer takes one job at a time; a Print pressed while a job runs
  // must not clear that job's Abort.
  PassJobGate();
  dialogShown = false;
  if (PrnCheck != 0 && PrnAlways != 1) return true;
  // Set before the dialog opens, so a cancelled dialog also counts as shown.
  PrnCheck = 1;
  dialogShown = true;
  return Dialogs().PrinterSetup(Printer());
}

bool PrintJob::Begin(const QString& title, bool setupDialogShown) {
  QPrinter& printer = Printer();
  if (!NamePdfFile(printer, setupDialogShown)) return false;
  running_.emplace();
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(title);
  if (!painter_.begin(&printer)) {
    // Cleared here because printer_ stays null, so the destructor skips clearing it.
    printer.setDocName(QString());
    const QString file = printer.outputFileName();
    throw AppError(file.isEmpty() ? "The printer could not start the print job."
                                  : "Unable to write to " + PathFromQString(file));
  }
  printer_ = &printer;
  return true;
}

PrintJob::~PrintJob() {
  if (printer_ == nullptr) return;
  painter_.end();
  printer_->setDocName(QString());
}

QPainter& PrintJob::NextPage() {
  if (pageUsed_ && !printer_->newPage()) throw AppError("The printer could not start a new page.");
  pageUsed_ = true;
  return painter_;
}

int PrintJob::PageWidthPx() const {
  return printer_->pageRect(QPrinter::DevicePixel).toRect().width();
}

int PrintJob::PageHeightPx() const {
  return printer_->pageRect(QPrinter::DevicePixel).toRect().height();
}

int PrintJob::PixPerInchX() const { return PrinterPagePixPerInch(PageWidthPx(), PageWidthIn); }
int PrintJob::PixPerInchY() const { return PrinterPagePixPerInch(PageHeightPx(), PageHeightIn); }

}  // namespace lexivane
