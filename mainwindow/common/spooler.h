#pragma once

#include <QString>

#include <memory>

class QPrinter;

namespace lexivane {

// What the print spooler said about a printer or the job last sent to it.
enum class SpoolerAnswer { Accepted, Refused, Unreachable, PrinterGone };

struct SpoolerVerdict {
  SpoolerAnswer answer = SpoolerAnswer::Accepted;
  QString detail;  // the spooler's own words, when it gave any
};

// The print spooler behind the program's printer. A printer that writes a
// file has none and always accepts. Tests replace it with scripted answers.
class Spooler {
 public:
  virtual ~Spooler() = default;
  // Whether the printer can still take a job, asked before one begins.
  virtual SpoolerVerdict BeforeJob(const QPrinter& printer) = 0;
  // What the spooler said to the job just ended on `printer`.
  virtual SpoolerVerdict AfterJob(const QPrinter& printer) = 0;
};

// The CUPS spooler, which Qt prints through.
std::unique_ptr<Spooler> MakeCupsSpooler();

// The spooler in use: CUPS unless a test installed its own.
Spooler& CurrentSpooler();
// Installs `spooler` and returns the one it replaces; null restores CUPS.
std::unique_ptr<Spooler> SetSpooler(std::unique_ptr<Spooler> spooler);

// Raises an AppError naming the printer unless the verdict is Accepted.
void RaiseUnlessAccepted(const SpoolerVerdict& verdict, const QString& printerName);

}  // namespace lexivane
