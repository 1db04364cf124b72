#include "mainwindow/common/job_gate.h"

#include "platform/errors.h"

namespace lexivane {
namespace {

int runningJobs = 0;

}  // namespace

RunningJob::RunningJob() { ++runningJobs; }
RunningJob::~RunningJob() { --runningJobs; }

const char kJobRunning[] = "A print job is already running.";

bool JobRunning() { return runningJobs != 0; }

void PassJobGate(const std::function<void()>& putBack) {
  if (!JobRunning()) return;
  if (putBack) putBack();
  throw AppError(kJobRunning);
}

}  // namespace lexivane
