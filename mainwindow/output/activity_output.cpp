/*
 * Wires the puzzle page's print, preview, save and copy buttons to handlers that drive the shared
 * loops. Both print commands go through RunPrintJob. It checks that a puzzle is shown and that the
 * printer setup passes, refreshes the preview, and opens a job. Afterwards it clears the stop flag
 * and redraws preview page 1. Single print runs the Print command's own loop, while multi print
 * feeds every form to a PrinterSink. Saving asks for a file and derives an ExportTarget from its
 * extension. When the export is declined, it asks again at the same name.
 */
#include "mainwindow/output/activity_output.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QToolButton>

#include "data/globals.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/output/activity_export.h"
#include "mainwindow/output/activity_loops.h"
#include "mainwindow/output/activity_page_steps.h"
#include "mainwindow/output/output_host.h"
#include "mainwindow/common/area_calls.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/output/export_names.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/common/job_titles.h"
#include "mainwindow/common/shown_puzzle.h"
#include "mainwindow/common/print_job.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "pages/page_model.h"
#include "pages/qt_path.h"
#include "pages/qt_text.h"
#include "platform/errors.h"

namespace lexivane {
namespace {

const char kSaveTitle[] = "Save Activity as PDF file";
const char kSaveFilter[] =
    "PDF files (*.pdf);;BMP files (*.bmp);;JPG files (*.jpg);;Text files (*.txt);;"
    "All files (*.*)";

// PageCount counts on the printer's own canvas, so this sink is handed as many pages as the
// printer needs.
class PrinterSink : public PageSink {
 public:
  explicit PrinterSink(PrintJob& job) : job_(job) {}
  int PageCount() override { return PrinterPageCount(job_); }
  void Page(int /*form*/, int page, int /*pageCount*/) override { PrinterStep(job_, page); }

 private:
  PrintJob& job_;
};

}  // namespace

ActivityOutput::ActivityOutput(const OutputWindowParts& parts, std::unique_ptr<OutputHost> host,
                               std::unique_ptr<AreaCalls> calls)
    : parts_(parts), host_(std::move(host)), calls_(std::move(calls)) {
  ConnectControls();
}

ActivityOutput::~ActivityOutput() = default;

void ActivityOutput::ConnectControls() {
  PuzzlePageUi& ui = parts_.Puz;
  const auto connect = [this](QToolButton* button, void (ActivityOutput::*handler)()) {
    ConnectCommand(button, &QToolButton::clicked, &parts_.window, [this, handler] { (this->*handler)(); });
  };
  // Setup, preview and save go through the refusing connection while a job runs; print, abort and
  // copy do not, so Abort can still be clicked during a job.
  const auto refused = [this](QToolButton* button, void (ActivityOutput::*handler)()) {
    ConnectRefusedDuringJob(button, &QToolButton::clicked, &parts_.window,
                            [this, handler] { (this->*handler)(); });
  };
  refused(ui.ProgPrnSetBtn, &ActivityOutput::ProgPrnSetBtnClick);
  connect(ui.ProgPrnSingleBtn, &ActivityOutput::ProgPrnSingleBtnClick);
  connect(ui.ProgPrnAbortBtn, &ActivityOutput::ProgPrnAbortBtnClick);
  refused(ui.ProgPreviewBtn, &ActivityOutput::ProgPreviewBtnClick);
  connect(ui.ProgCopyBmpBtn, &ActivityOutput::ProgCopyBmpBtnClick);
  connect(ui.ProgCopyTxtBtn, &ActivityOutput::ProgCopyTxtBtnClick);
  connect(ui.PrnActSaveSetBtn, &ActivityOutput::PrnActSaveSetBtnClick);
  connect(ui.ProgPrnMultiBtn, &ActivityOutput::ProgPrnMultiBtnClick);
  refused(ui.ProgSaveActBtn, &ActivityOutput::ProgSaveActBtnClick);
}

void ActivityOutput::RunPrintJob(const std::function<void(PrintJob&, const LoopPoints&)>& loop) {
  PassJobGate();
  if (!RefuseUnlessPuzzleShown()) return;
  if (!ReviewPrinterSetup()) return;
  // The setup dialog, now or since the last job, may have changed the paper;
  // the refresh measures it again and recounts the pages.
  calls_->RefreshActivityPreview();
  // The flag is cleared before the job, so an earlier Abort does not stop it at once. It is
  // cleared again after the job, so a late click does not carry into the next one.
  StopRequested = 0;
  {
    PrintJob job;
    if (!job.Begin(PuzzleJobTitle())) return;
    const LoopPoints points(true);
    loop(job, points);
    if (points.Stopped()) job.Stop();
    job.End();
  }
  StopRequested = 0;
  // Printing leaves the page and mode globals at the last printed page; the preview is set back to
  // page 1 in preview geometry.
  ActPageNo = 1;
  calls_->ApplyPageGeometry();
  PreviewStep(parts_, 1);
}

void ActivityOutput::ProgPrnSingleBtnClick() {
  RunPrintJob([this](PrintJob& job, const LoopPoints& points) {
    PrintShownActivity({parts_, *host_, *calls_}, job, points);
  });
}

void ActivityOutput::ProgPrnMultiBtnClick() {
  RunPrintJob([this](PrintJob& job, const LoopPoints& points) {
    PrinterSink sink(job);
    RunActivityForms({parts_, *host_, *calls_}, sink, points);
  });
}

void ActivityOutput::ProgPrnAbortBtnClick() { StopRequested = 1; }

void ActivityOutput::ProgPrnSetBtnClick() { RunPrinterSetupDialog(); }

void ActivityOutput::ProgPreviewBtnClick() {
  // Toggles between 1 and 0; any other value becomes 1.
  ActPreviewFullSize = ActPreviewFullSize == 1 ? 0 : 1;
  ActPrintMode = kPreviewPage;
  calls_->ApplyPageGeometry();
  calls_->RefreshActivityPreview();
}

void ActivityOutput::PrnActSaveSetBtnClick() { host_->SaveAllSettings1Click(); }

QString ActivityOutput::SuggestedSavePath() const {
  QString name = lastSaveName_;
  // A sudoku always suggests sudoku.pdf. Otherwise the suggestion is the word list's name with
  // .pdf, or, when there is no list name, the last name saved.
  if (CurActivity == kActSudoku) {
    name = "sudoku.pdf";
  } else if (!WLName1.empty()) {
    name = PathToQString(WLName1 + ".pdf");
  }
  // The folder is WLDrive when set, or else the documents folder, with any trailing backslash
  // stripped before the slash is added.
  const std::string folder = StripTrailingBackslash(WLDrive.empty() ? DocumentsDir : WLDrive);
  return PathToQString(folder) + "/" + name;
}

void ActivityOutput::ProgSaveActBtnClick() {
  if (!RefuseUnlessPuzzleShown()) return;
  QString suggested = SuggestedSavePath();
  for (;;) {
    // The export writes names of its own making, so it asks about those.
    const QString chosen = Dialogs().SaveFileNameUnconfirmed(kSaveTitle, suggested, kSaveFilter);
    // An empty choice means the dialog was cancelled.
    if (chosen.isEmpty()) return;
    lastSaveName_ = QFileInfo(chosen).fileName();
    const std::optional<ExportTarget> target = ExportTargetOf(PathFromQString(chosen));
    if (!target) {
      Dialogs().Notice("Unrecognized file type extension.");
      return;
    }
    // False means the teacher declined a replacement, so the dialog opens again at the chosen
    // name.
    if (ExportActivity({parts_, *host_, *calls_}, *target)) return;
    suggested = chosen;
  }
}

bool ActivityOutput::SaveActivityAsJpeg(const std::string& fileName) {
  return lexivane::SaveActivityAsJpeg(parts_.ActBitmap, fileName);
}

void ActivityOutput::ProgCopyBmpBtnClick() {
  if (!RefuseUnlessPuzzleShown()) return;
  QGuiApplication::clipboard()->setImage(parts_.ActBitmap);
}

void ActivityOutput::ProgCopyTxtBtnClick() {
  if (!RefuseUnlessPuzzleShown()) return;
  // The same text as the file saved with the same choice of copies.
  const StringList lines = ActivityTextLines();
  QPlainTextEdit& memo = parts_.ClipboardMemo;
  memo.clear();
  for (const std::string& line : lines) memo.appendPlainText(ToQString(line));
  // The memo's own copy ends lines in LF; the clipboard gets them as CR LF.
  QGuiApplication::clipboard()->setText(memo.toPlainText().replace('\n', "\r\n"));
  memo.clear();
}

}  // namespace lexivane
