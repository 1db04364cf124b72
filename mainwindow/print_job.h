#pragma once

#include <QPainter>
#include <QString>

#include <optional>

#include "mainwindow/job_gate.h"

class QPrinter;

namespace lexivane {

// The printer setup rule of every print command: the dialog is shown once
// while PrnCheck is 0, or for every job while PrnAlways is 1. False when
// the user cancelled it; nothing is to be printed then. Refused while
// another job is running.
bool ReviewPrinterSetup(bool& dialogShown);

// One print job on the program's printer, in portrait and titled with the
// window's caption. It is ended, and its title emptied, when the object
// goes, also when an error ends the printing.
class PrintJob {
 public:
  // Begins the job. A printer that writes PDF files asks for the file's
  // name first (unless the setup dialog just named one); false when the
  // user cancelled, and no job is begun.
  bool Begin(const QString& title, bool setupDialogShown);
  ~PrintJob();

  // The canvas of a fresh page: the first page of the job, or a new one
  // after a page that was drawn on.
  QPainter& NextPage();
  // The current page's canvas, for a pass that inks nothing.
  QPainter& Canvas() { return painter_; }

  // The printable area in printer pixels, and the pixels per layout inch
  // that spread it over the paper.
  int PageWidthPx() const;
  int PageHeightPx() const;
  int PixPerInchX() const;
  int PixPerInchY() const;

 private:
  QPrinter* printer_ = nullptr;
  QPainter painter_;
  bool pageUsed_ = false;
  std::optional<RunningJob> running_;
};

}  // namespace lexivane
