#pragma once

#include <QString>

#include <functional>

#include "mainwindow/common/spooler.h"

namespace lexivane {

// libcups' answer to the last request made on this thread.
struct CupsAnswer {
  bool failed = false;
  bool notFound = false;  // it failed on a printer the server does not have
  QString said;           // libcups' own words for the failure
};

// What the verdicts ask the print server, each only when it matters.
struct CupsLookups {
  std::function<bool()> printerListed;  // the server still lists the printer
  std::function<CupsAnswer()> lastAnswer;
  std::function<bool()> serverAnswers;
};

// Whether the printer can still take a job.
SpoolerVerdict VerdictBeforeJob(const CupsLookups& ask);
// What became of the job just sent.
SpoolerVerdict VerdictAfterJob(const CupsLookups& ask);

}  // namespace lexivane
