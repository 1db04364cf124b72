/*
 * Keeps the process-wide Spooler, which is made as the CUPS one on first use and can be swapped
 * through SetSpooler. It also turns a spooler's verdict into an AppError that names the printer.
 */
#include "mainwindow/common/spooler.h"

#include "pages/printer.h"
#include "platform/cp1252.h"
#include "platform/errors.h"

namespace lexivane {
namespace {

std::unique_ptr<Spooler>& Installed() {
  // A function-local static, created on the first call and shared by every caller.
  static std::unique_ptr<Spooler> spooler;
  return spooler;
}

std::string WithDetail(const std::string& text, const QString& detail) {
  std::string said;
  // The conversion's result is ignored; the service's words are added only when `said` came out
  // non-empty.
  TryUtf16ToCp1252(detail.toStdU16String(), said);
  return said.empty() ? text : text + " The print service said: " + said;
}

}  // namespace

Spooler& CurrentSpooler() {
  std::unique_ptr<Spooler>& spooler = Installed();
  // The slot is also null after SetSpooler(nullptr), so the next call makes a new CUPS spooler.
  if (!spooler) spooler = MakeCupsSpooler();
  return *spooler;
}

std::unique_ptr<Spooler> SetSpooler(std::unique_ptr<Spooler> spooler) {
  // Moving out leaves the slot null before the new spooler goes in.
  std::unique_ptr<Spooler> old = std::move(Installed());
  Installed() = std::move(spooler);
  return old;
}

void RaiseUnlessAccepted(const SpoolerVerdict& verdict, const QString& printerName) {
  const std::string printer = ThePrinter(printerName);
  switch (verdict.answer) {
    case SpoolerAnswer::Accepted:
      return;
    case SpoolerAnswer::Refused:
      throw AppError(
          WithDetail(printer + " refused the print job; nothing was printed.", verdict.detail));
    case SpoolerAnswer::Unreachable:
      throw AppError(WithDetail(printer + " cannot be reached: the print service does not "
                                          "answer, and nothing was printed. Check that the "
                                          "print service is running.",
                                verdict.detail));
    // PrinterGone gives its advice without the service's detail.
    case SpoolerAnswer::PrinterGone:
      throw AppError(printer + " no longer exists; nothing was printed. Choose another "
                               "printer in the printer setup.");
  }
}

}  // namespace lexivane
