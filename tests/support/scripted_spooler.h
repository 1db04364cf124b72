#pragma once

#include <deque>
#include <memory>

#include "mainwindow/common/spooler.h"

namespace lexivane::test {

// A print spooler answering from a script: the answers queued for before
// and after a job, in order; an empty queue accepts.
class ScriptedSpooler : public Spooler {
 public:
  std::deque<SpoolerVerdict> before;
  std::deque<SpoolerVerdict> after;

  SpoolerVerdict BeforeJob(const QPrinter&) override { return Take(before); }
  SpoolerVerdict AfterJob(const QPrinter&) override { return Take(after); }

 private:
  static SpoolerVerdict Take(std::deque<SpoolerVerdict>& answers) {
    if (answers.empty()) return {};
    SpoolerVerdict verdict = answers.front();
    answers.pop_front();
    return verdict;
  }
};

// Installs a fresh ScriptedSpooler for the life of the scope.
class ScriptedSpoolerScope {
 public:
  ScriptedSpoolerScope() {
    auto spooler = std::make_unique<ScriptedSpooler>();
    spooler_ = spooler.get();
    previous_ = SetSpooler(std::move(spooler));
  }
  ~ScriptedSpoolerScope() { SetSpooler(std::move(previous_)); }
  ScriptedSpooler* operator->() { return spooler_; }

 private:
  ScriptedSpooler* spooler_;
  std::unique_ptr<Spooler> previous_;
};

}  // namespace lexivane::test
