#pragma once

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "mainwindow/common/job_gate.h"

class QPrinter;

namespace lexivane {

// The printer setup rule of every print command: the dialog is shown once
// while PrnCheck is 0, or for every job while PrnAlways is 1. False when
// the user cancelled it; nothing is to be printed then. Refused while
// another job is running.
bool ReviewPrinterSetup();

// The printer setup dialog on the program's printer. Cancel leaves the
// printer, its output file and its page layout as they were, whatever the
// dialog changed while it was open. True when accepted; the printer takes
// what was chosen there, but stays portrait and prints every page.
bool RunPrinterSetupDialog();

// One print job on the program's printer, in portrait and titled with the
// window's caption. Nothing reaches the printer until the first page is
// drawn, so a job stopped before it sends nothing.
class PrintJob {
 public:
  // Readies the job. A printer the spooler no longer knows raises an
  // AppError. A printer that writes PDF files asks for the file's name
  // first; false when the user cancelled, and no job is readied.
  bool Begin(const QString& title);
  // Ends the job, empties its title and raises an AppError naming the
  // printer when the spooler did not take it. A PDF file is written now,
  // whole, or not at all with "Unable to write to <path>".
  void End();
  // Marks a job stopped before its last page: a printer still gets the
  // pages drawn, but a print to a file writes nothing, so the file there
  // stays whole and a new one is not made.
  void Stop() { stopped_ = true; }
  // Ends a job that End did not, quietly: an error is already on its way.
  ~PrintJob();

  // The canvas of a fresh page: the first page of the job, or a new one
  // after a page that was drawn on. Its origin is the paper's corner.
  QPainter& NextPage();
  // A canvas with the printer page's measures, for a pass that inks
  // nothing; it sends nothing to the printer.
  QPainter& Canvas();

  // The printer's own pixels per inch: a layout inch is an inch on paper,
  // as on every export.
  int PixPerInchX() const;
  int PixPerInchY() const;

 private:
  void Close();

  QPrinter* printer_ = nullptr;
  // A print to a file is drawn in memory and written when the job ends.
  std::string filePath_;
  QBuffer fileBuffer_;
  std::unique_ptr<QPdfWriter> file_;
  QPaintDevice* device_ = nullptr;
  QPainter painter_;
  bool pageUsed_ = false;
  bool stopped_ = false;
  QBuffer measureBuffer_;
  std::unique_ptr<QPdfWriter> measure_;
  QPainter measurePainter_;
  std::optional<RunningJob> running_;
};

}  // namespace lexivane
