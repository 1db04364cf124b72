#include <QPrinter>

#include <cups/cups.h>

#include "mainwindow/common/spooler.h"

namespace lexivane {
namespace {

// libcups reports a server that is down as a missing printer or with the
// text of a stray errno, so a refused connection is asked for directly.
bool ServerAnswers() {
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              5000, nullptr);
  if (http == nullptr) return false;
  httpClose(http);
  return true;
}

bool Spooled(const QPrinter& printer) { return printer.outputFormat() == QPrinter::NativeFormat; }

// libcups keeps the status of the last request made on this thread.
SpoolerVerdict LastCupsVerdict() {
  const ipp_status_t status = cupsLastError();
  if (status < IPP_STATUS_REDIRECTION_OTHER_SITE) return {};
  if (!ServerAnswers()) return {SpoolerAnswer::Unreachable, {}};
  const QString said = QString::fromUtf8(cupsLastErrorString());
  if (status == IPP_STATUS_ERROR_NOT_FOUND) return {SpoolerAnswer::PrinterGone, said};
  return {SpoolerAnswer::Refused, said};
}

class CupsSpooler : public Spooler {
 public:
  SpoolerVerdict BeforeJob(const QPrinter& printer) override {
    if (!Spooled(printer)) return {};
    const QByteArray name = printer.printerName().toUtf8();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (dest != nullptr) {
      cupsFreeDests(1, dest);
      return {};
    }
    SpoolerVerdict verdict = LastCupsVerdict();
    if (verdict.answer != SpoolerAnswer::Unreachable) verdict.answer = SpoolerAnswer::PrinterGone;
    return verdict;
  }

  // Qt's print engine sends the job from this thread and drops the answer.
  SpoolerVerdict AfterJob(const QPrinter& printer) override {
    if (!Spooled(printer)) return {};
    return LastCupsVerdict();
  }
};

}  // namespace

std::unique_ptr<Spooler> MakeCupsSpooler() { return std::make_unique<CupsSpooler>(); }

}  // namespace lexivane
