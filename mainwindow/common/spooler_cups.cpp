#include <QPrinter>

#include <cups/cups.h>

#include "mainwindow/common/cups_verdict.h"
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

bool Listed(const QPrinter& printer) {
  const QByteArray name = printer.printerName().toUtf8();
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
  if (dest == nullptr) return false;
  cupsFreeDests(1, dest);
  return true;
}

// libcups keeps the status of the last request made on this thread.
CupsAnswer LastAnswer() {
  const ipp_status_t status = cupsLastError();
  return {status >= IPP_STATUS_REDIRECTION_OTHER_SITE, status == IPP_STATUS_ERROR_NOT_FOUND,
          QString::fromUtf8(cupsLastErrorString())};
}

CupsLookups LookupsFor(const QPrinter& printer) {
  return {[&printer] { return Listed(printer); }, LastAnswer, ServerAnswers};
}

class CupsSpooler : public Spooler {
 public:
  SpoolerVerdict BeforeJob(const QPrinter& printer) override {
    if (!Spooled(printer)) return {};
    return VerdictBeforeJob(LookupsFor(printer));
  }

  // Qt's print engine sends the job from this thread and drops the answer.
  SpoolerVerdict AfterJob(const QPrinter& printer) override {
    if (!Spooled(printer)) return {};
    return VerdictAfterJob(LookupsFor(printer));
  }
};

}  // namespace

SpoolerVerdict VerdictBeforeJob(const CupsLookups& ask) {
  if (ask.printerListed()) return {};
  const CupsAnswer last = ask.lastAnswer();
  if (!ask.serverAnswers()) return {SpoolerAnswer::Unreachable, {}};
  return {SpoolerAnswer::PrinterGone, last.failed ? last.said : QString()};
}

SpoolerVerdict VerdictAfterJob(const CupsLookups& ask) {
  const CupsAnswer last = ask.lastAnswer();
  if (!last.failed) return {};
  if (!ask.serverAnswers()) return {SpoolerAnswer::Unreachable, {}};
  // A queue removed while the job ran fails it with the text of a stray errno.
  if (last.notFound || !ask.printerListed()) return {SpoolerAnswer::PrinterGone, last.said};
  return {SpoolerAnswer::Refused, last.said};
}

std::unique_ptr<Spooler> MakeCupsSpooler() { return std::make_unique<CupsSpooler>(); }

}  // namespace lexivane
