/*
 * Checks that what the print server answered, before a job or after it, becomes the right error
 * message for the teacher. Each case feeds three lookups into VerdictBeforeJob or VerdictAfterJob:
 * whether the printer is listed, the last answer, and whether the server answers.
 * RaiseUnlessAccepted then turns the verdict into an AppError whose text is compared, and ""
 * stands for no error. The cases show that a printer that is no longer listed gives kGone even
 * when the server's text is an unrelated errno. A silent server gives kUnreachable, and a refusal
 * quotes the server's own text.
 */
#include "mainwindow/common/cups_verdict.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"

namespace lexivane::test {
namespace {

// What the print server told, before a job or after it, and the error box
// the teacher reads ("" for none).
struct CupsCase {
  const char* name;
  bool afterJob;
  CupsAnswer last;
  bool serverAnswers;
  bool printerListed;
  const char* message;
};

// gtest calls this to name a failing case by its name field instead of dumping the struct's bytes.
void PrintTo(const CupsCase& c, std::ostream* out) { *out << c.name; }

// Returns the text of the AppError raised for printer "room-12", or "" when RaiseUnlessAccepted
// returns without throwing.
std::string MessageFor(const SpoolerVerdict& verdict) {
  try {
    RaiseUnlessAccepted(verdict, "room-12");
  } catch (const AppError& e) {
    return e.what();
  }
  return "";
}

class CupsVerdictTest : public ::testing::TestWithParam<CupsCase> {};

TEST_P(CupsVerdictTest, WhatTheServerToldGivesItsMessage) {
  const CupsCase& c = GetParam();
  // Aggregate order matters here: printer listed, last answer, server answers. Each lambda reads
  // the case when the verdict function calls it.
  const CupsLookups ask{[&c] { return c.printerListed; }, [&c] { return c.last; },
                        [&c] { return c.serverAnswers; }};
  const SpoolerVerdict verdict = c.afterJob ? VerdictAfterJob(ask) : VerdictBeforeJob(ask);
  EXPECT_EQ(MessageFor(verdict), c.message);
}

const char kGone[] =
    "The printer \"room-12\" no longer exists; nothing was printed. Choose another printer in "
    "the printer setup.";
const char kUnreachable[] =
    "The printer \"room-12\" cannot be reached: the print service does not answer, and nothing "
    "was printed. Check that the print service is running.";

// The final argument names each instantiated test after the case's name field, for example
// Answers/CupsVerdictTest.JobRefused/JobRefused.
INSTANTIATE_TEST_SUITE_P(
    Answers, CupsVerdictTest,
    ::testing::Values(
        CupsCase{"ListedBeforeTheJob", false, {}, true, true, ""},
        CupsCase{"RemovedBeforeTheJob", false, {true, true, "Not found"}, true, false, kGone},
        CupsCase{"ServerDownBeforeTheJob", false, {true, false, "Bad file"}, false, false,
                 kUnreachable},
        CupsCase{"JobTaken", true, {}, true, true, ""},
        // The queue went while the job ran: libcups fails the job with the
        // text of a stray errno.
        CupsCase{"RemovedDuringTheJob", true, {true, false, "No such file or directory"}, true,
                 false, kGone},
        CupsCase{"NotFoundAfterTheJob", true, {true, true, "Not found"}, true, false, kGone},
        CupsCase{"JobRefused", true,
                 {true, false, "The printer or class is not accepting jobs."}, true, true,
                 "The printer \"room-12\" refused the print job; nothing was printed. The print "
                 "service said: The printer or class is not accepting jobs."},
        CupsCase{"ServerDownAfterTheJob", true, {true, false, "Connection refused"}, false, true,
                 kUnreachable}),
    [](const ::testing::TestParamInfo<CupsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexivane::test
