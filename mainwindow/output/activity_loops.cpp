/*
 * Runs the form, copy and page loops shared by printing and export. Each loop draws a page into
 * the preview with PreviewStep and then hands it to a PageSink, or, for the Print command,
 * straight to PrinterStep. LoopPoints decide where pending messages run and whether StopRequested
 * ends the job. Copies are made by setting the WhichForm global in turn under a BothCopiesGuard,
 * which restores both copies when the loop ends. Forms after a single one are rebuilt in place, so
 * the shared puzzle state changes as the job goes.
 */
#include "mainwindow/output/activity_loops.h"

#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/common/area_calls.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/common/print_job.h"
#include "mainwindow/output/activity_output.h"
#include "mainwindow/output/activity_page_steps.h"
#include "mainwindow/output/output_host.h"
#include "pages/page_model.h"

namespace lexivane {
namespace {

bool IsWordPuzzle(int activity) {
  return activity >= kActKrissKrossClues && activity <= kActCrossword;
}

// One copy prints the layout shrunk to one page, counted on the printer. Both copies redraw the
// placed layout for each copy and count it again. With both copies, a stop is checked only between
// copies, not between their pages.
void PrintWordPuzzle(const ActivityLoopEnv& env, PrintJob& job, const LoopPoints& points) {
  BothCopiesGuard copies;
  if (!copies.Both()) {
    env.calls.RefreshActivityPreview();
    env.calls.ShrinkActivityToOnePage();
    const int pages = PrinterPageCount(job);
    for (int p = 1; p <= pages; ++p) {
      if (points.StopHere()) return;
      PrinterStep(job, p);
    }
    return;
  }
  for (int c = 1; c <= 2; ++c) {
    if (points.StopHere()) return;
    WhichForm = c;
    env.calls.ApplyPageGeometry();
    env.host.ShowPlacedLayout();
    const int pages = PrinterPageCount(job);
    for (int p = 1; p <= pages; ++p) {
      PreviewStep(env.parts, p);
      PrinterStep(job, p);
    }
  }
}

// The Print command never stops a sudoku: its two copies are one sheet each.
void PrintSudoku(const ActivityLoopEnv& env, PrintJob& job, const LoopPoints& points) {
  BothCopiesGuard copies;
  if (!copies.Both()) {
    points.Pump();
    PrinterStep(job, 1);
    return;
  }
  for (int c = 1; c <= 2; ++c) {
    points.Pump();
    WhichForm = c;
    env.calls.RefreshActivityPreview();
    PreviewStep(env.parts, 1);
    PrinterStep(job, 1);
  }
}

void WordPuzzlePages(const ActivityLoopEnv& env, PageSink& sink, const LoopPoints& points,
                     int form, bool oneCopy) {
  const int pages = sink.PageCount();
  for (int p = 1; p <= pages; ++p) {
    // Only a single-copy run with active points checks for a stop between pages and applies the
    // page geometry again before each page; exports and both-copy runs draw every page.
    if (oneCopy && points.Active()) {
      if (points.StopHere()) return;
      env.calls.ApplyPageGeometry();
    }
    PreviewStep(env.parts, p);
    sink.Page(form, p, pages);
  }
}

// Returns false when a stop ends the job.
bool WordPuzzleForm(const ActivityLoopEnv& env, PageSink& sink, const LoopPoints& points, int f,
                    int forms) {
  if (points.StopHere()) return false;
  env.calls.ApplyPageGeometry();
  // One form is the layout on screen, start cell and all; each of several
  // is rebuilt and becomes the candidate the page names.
  if (forms > 1) {
    // Form f takes candidate f's start cell. Since f counts from 1, at() throws std::out_of_range
    // if the candidate lists hold no entry at index f.
    CWPStartCol = PuzCandCol.at(static_cast<std::size_t>(f));
    CWPStartRow = PuzCandRow.at(static_cast<std::size_t>(f));
    // The placed words and clues are cleared so that the rebuild, in counting mode, starts from an
    // empty layout.
    ActPrintMode = kCountPages;
    PuzPlacedWords.clear();
    PuzPlacedClues.clear();
    PuzBuildLayout();
    PuzCandIndex = f;
  }
  BothCopiesGuard copies;
  const int copyCount = copies.Both() ? 2 : 1;
  for (int c = 1; c <= copyCount; ++c) {
    if (copies.Both()) {
      if (points.StopHere()) break;
      WhichForm = c;
    }
    env.host.ShowPlacedLayout();
    WordPuzzlePages(env, sink, points, f, !copies.Both());
  }
  env.calls.SyncShrinkControls();
  return true;
}

void SudokuCopy(const ActivityLoopEnv& env, PageSink& sink, int f) {
  PreviewStep(env.parts, 1);
  sink.Page(f, 1, 1);
}

bool SudokuForm(const ActivityLoopEnv& env, PageSink& sink, const LoopPoints& points, int f,
                int forms) {
  if (points.StopHere()) return false;
  env.calls.ApplyPageGeometry();
  if (forms > 1) {
    ActPrintMode = kCountPages;
    // Each further sudoku form is a new puzzle, made by the same call as the new-activity command.
    env.calls.ProgNewActBtnClick();
  }
  BothCopiesGuard copies;
  if (!copies.Both()) {
    env.calls.RefreshActivityPreview();
    if (points.StopHere()) return false;
    if (points.Active()) env.calls.ApplyPageGeometry();
    SudokuCopy(env, sink, f);
    return true;
  }
  for (int c = 1; c <= 2; ++c) {
    if (points.StopHere()) break;
    WhichForm = c;
    env.calls.RefreshActivityPreview();
    SudokuCopy(env, sink, f);
  }
  return true;
}

}  // namespace

// Only active points let messages run. A stop is remembered in stopped_, so the caller can stop
// the job after the loop returns.
bool LoopPoints::StopHere() const {
  if (!active_) return false;
  LetMessagesRunDuringJob();
  if (StopRequested != 1) return false;
  stopped_ = true;
  return true;
}

void LoopPoints::Pump() const {
  if (active_) LetMessagesRunDuringJob();
}

void PrintShownActivity(const ActivityLoopEnv& env, PrintJob& job, const LoopPoints& points) {
  if (IsWordPuzzle(CurActivity)) {
    PrintWordPuzzle(env, job, points);
  } else if (CurActivity == kActSudoku) {
    PrintSudoku(env, job, points);
  }
}

int ActivityFormCount(const OutputHost& host) {
  if (CurActivity == kActSudoku) return SudForms;
  // Words added from another list cannot be rebuilt from a start cell: the
  // layout on screen is then the one form.
  return host.LayoutExtendedByAddition() ? 1 : CWPForms;
}

// The loop ends at the first form that reports a stop. Activities other than word puzzles and
// sudoku produce no pages.
void RunActivityForms(const ActivityLoopEnv& env, PageSink& sink, const LoopPoints& points) {
  const int forms = ActivityFormCount(env.host);
  if (IsWordPuzzle(CurActivity)) {
    for (int f = 1; f <= forms; ++f) {
      if (!WordPuzzleForm(env, sink, points, f, forms)) return;
    }
  } else if (CurActivity == kActSudoku) {
    for (int f = 1; f <= forms; ++f) {
      if (!SudokuForm(env, sink, points, f, forms)) return;
    }
  }
}

}  // namespace lexivane
