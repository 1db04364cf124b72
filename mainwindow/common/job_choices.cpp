/*
 * Lets settings be saved with the teacher's copy and start-cell choices while a job overwrites
 * those globals. The first live KeptChoices snapshots them and the last to die drops the snapshot.
 * SaveSettingsAsChosen puts the snapshot in and saves, and PutBack restores the job's values when
 * it leaves, even if saving throws.
 */
#include "mainwindow/common/job_choices.h"

#include <optional>

#include "data/settings.h"

namespace lexivane {
namespace {

struct Choices {
  int whichForm;
  int startCol;
  int startRow;
};

Choices Current() { return {WhichForm, CWPStartCol, CWPStartRow}; }

void Put(const Choices& choices) {
  WhichForm = choices.whichForm;
  CWPStartCol = choices.startCol;
  CWPStartRow = choices.startRow;
}

int keepers = 0;
std::optional<Choices> kept;

// The job's own values go back once the settings are written, or not.
class PutBack {
 public:
  PutBack() : passing_(Current()) {}
  ~PutBack() { Put(passing_); }
  PutBack(const PutBack&) = delete;
  PutBack& operator=(const PutBack&) = delete;

 private:
  Choices passing_;
};

}  // namespace

KeptChoices::KeptChoices() {
  if (keepers++ == 0) kept = Current();
}

KeptChoices::~KeptChoices() {
  if (--keepers == 0) kept.reset();
}

void SaveSettingsAsChosen() {
  if (!kept) {
    SaveSettings();
    return;
  }
  const PutBack putBack;
  Put(*kept);
  SaveSettings();
}

}  // namespace lexivane
