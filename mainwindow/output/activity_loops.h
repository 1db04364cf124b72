#pragma once

#include "data/settings.h"

namespace lexivane {

// WhichForm's value when a job makes both copies, the student's and the key.
constexpr int kBothCopies = 3;

// Both copies are made by setting WhichForm to each copy in turn; the
// setting is the user's choice, so it goes back to both copies however the
// job or the text ends.
class BothCopiesGuard {
 public:
  BothCopiesGuard() : both_(WhichForm == kBothCopies) {}
  ~BothCopiesGuard() {
    if (both_) WhichForm = kBothCopies;
  }
  bool Both() const { return both_; }

 private:
  bool both_;
};

class AreaCalls;
class OutputHost;
class PrintJob;
struct OutputWindowParts;

// What a loop does with each page after drawing it into the preview: print
// it, add it to a PDF document or save it as a picture.
class PageSink {
 public:
  virtual ~PageSink() = default;
  // The pages of the copy about to be drawn.
  virtual int PageCount() = 0;
  virtual void Page(int form, int page, int pageCount) = 0;
};

// Where a loop lets pending window messages run, so the Abort button can
// be pressed, and whether it stops there. Exports pass `active` false:
// they run to their end.
class LoopPoints {
 public:
  explicit LoopPoints(bool active) : active_(active) {}
  bool Active() const { return active_; }
  // Lets messages run; true when a stop was asked for.
  bool StopHere() const;
  // Whether a StopHere has stopped the loop.
  bool Stopped() const { return stopped_; }
  // Lets messages run without looking at the stop flag.
  void Pump() const;

 private:
  bool active_;
  mutable bool stopped_ = false;
};

struct ActivityLoopEnv {
  const OutputWindowParts& parts;
  OutputHost& host;
  AreaCalls& calls;
};

// The Print command's loop: the activity on screen in the chosen copies.
void PrintShownActivity(const ActivityLoopEnv& env, PrintJob& job, const LoopPoints& points);

// Every form (CWPForms or SudForms) of the activity in the chosen copies,
// each page drawn into the preview and handed to `sink`.
void RunActivityForms(const ActivityLoopEnv& env, PageSink& sink, const LoopPoints& points);

// The forms a print or export job makes of the activity on screen:
// CWPForms or SudForms, and one for a layout extended by an addition.
int ActivityFormCount(const OutputHost& host);

}  // namespace lexivane
