/*
 * Two counters decide the gate: RunningJob counts live jobs and OpenPoint counts nested
 * processEvents calls. A command is refused only when it arrives from inside a running job's
 * message pump.
 */
#include "mainwindow/common/job_gate.h"

#include <QCoreApplication>

#include "platform/errors.h"

namespace lexivane {
namespace {

int runningJobs = 0;
int openPoints = 0;

class OpenPoint {
 public:
  OpenPoint() { ++openPoints; }
  ~OpenPoint() { --openPoints; }
  OpenPoint(const OpenPoint&) = delete;
  OpenPoint& operator=(const OpenPoint&) = delete;
};

}  // namespace

RunningJob::RunningJob() { ++runningJobs; }
RunningJob::~RunningJob() { --runningJobs; }

const char kJobRunning[] = "A print job is already running.";

void LetMessagesRunDuringJob() {
  const OpenPoint point;
  QCoreApplication::processEvents();
}

bool JobRefusesCommands() { return runningJobs != 0 && openPoints != 0; }

void PassJobGate(const std::function<void()>& putBack) {
  if (!JobRefusesCommands()) return;
  // The control is put back before the throw, because the handler never runs after it.
  if (putBack) putBack();
  throw AppError(kJobRunning);
}

}  // namespace lexivane
