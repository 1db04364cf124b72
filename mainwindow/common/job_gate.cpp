#include "mainwindow/common/job_gate.h"

#include "platform/errors.h"

namespace lexivane {
namespace {

int runningJobs = 0;

}  // namespace

RunningJob::RunningJob() { ++runningJobs; }
RunningJob::~RunningJob() { --runningJobs; }

void PassJobGate(const std::function<void()>& putBack) {
  if (runningJobs == 0) return;
  if (putBack) putBack();
  throw AppError("A print job is already running.");
}

}  // namespace lexivane
