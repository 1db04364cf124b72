#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <functional>

namespace lexivane::test {

// The built program, started as a user starts it; ended however the test
// goes.
class RunningProgram {
 public:
  // `arguments` go to the program, as on its command line.
  explicit RunningProgram(const QProcessEnvironment& environment,
                          const QStringList& arguments = {}) {
    process_.setProgram(LEXIVANE_EXECUTABLE);
    process_.setArguments(arguments);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setProcessEnvironment(environment);
    process_.start();
  }
  ~RunningProgram() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(10000)) {
      process_.kill();
      process_.waitForFinished(10000);
    }
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;
  QProcess& Process() { return process_; }

  // Waits, while the program runs, only as long as a slow machine may need
  // to start it (or `patience`), until `done` holds; then whether it does.
  bool RunsUntil(const std::function<bool()>& done,
                 std::chrono::seconds patience = std::chrono::seconds(90)) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (!done() && process_.state() == QProcess::Running &&
           std::chrono::steady_clock::now() < giveUp)
      process_.waitForFinished(100);
    return done();
  }

 private:
  QProcess process_;
};

}  // namespace lexivane::test
