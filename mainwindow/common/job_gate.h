#pragma once

#include <QObject>

#include <functional>
#include <utility>

#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/job_choices.h"

namespace lexivane {

// A print or export job, running for the life of the object. Settings
// saved meanwhile keep the choices the job began with.
class RunningJob {
 public:
  RunningJob();
  ~RunningJob();
  RunningJob(const RunningJob&) = delete;
  RunningJob& operator=(const RunningJob&) = delete;

 private:
  KeptChoices choices_;
};

// What a command a running job refuses is told.
extern const char kJobRunning[];

// Lets pending window messages run in the middle of a job, so Abort can be
// pressed. The teacher's other commands come in here too.
void LetMessagesRunDuringJob();

// Whether a command coming in now is refused: a job waits at one of its
// points where window messages run. (The job's own changes to the controls
// go through.)
bool JobRefusesCommands();

// The one gate of the commands a running job refuses: a job lets window
// messages run between its pages, and a command that changed the list, the
// puzzle or the page there would print or save pages of another. When it
// refuses, `putBack` shows the command's control as it was, and an error
// ends the command as it ends a second Print.
void PassJobGate(const std::function<void()>& putBack = {});

// ConnectCommand for a command that a running job refuses.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectRefusedDuringJob(Sender* sender, Signal signal, QObject* context,
                                                Handler handler,
                                                std::function<void()> putBack = {}) {
  return ConnectCommand(sender, signal, context,
                        [handler = std::move(handler), putBack = std::move(putBack)] {
                          PassJobGate(putBack);
                          handler();
                        });
}

}  // namespace lexivane
