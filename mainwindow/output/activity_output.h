#pragma once

// The output area: the puzzle shown, printed, exported or copied. It asks
// the window and the other areas only through OutputHost and AreaCalls.

#include <QString>

#include <functional>
#include <memory>
#include <string>

class QImage;
class QPlainTextEdit;
class QWidget;

namespace lexivane {

class AreaCalls;
class LoopPoints;
class OutputHost;
class PrintJob;
struct PuzzlePageUi;

// The window's widgets printing and export work on.
struct OutputWindowParts {
  // The connections' context; repainted after each preview page.
  QWidget& window;
  PuzzlePageUi& Puz;
  QImage& ActBitmap;
  QPlainTextEdit& ClipboardMemo;
};

// Printing, saving and copying the puzzle on the puzzle page.
class ActivityOutput {
 public:
  ActivityOutput(const OutputWindowParts& parts, std::unique_ptr<OutputHost> host,
                 std::unique_ptr<AreaCalls> calls);
  ~ActivityOutput();

  void ProgPrnSingleBtnClick();
  void ProgPrnMultiBtnClick();
  void ProgPrnAbortBtnClick();
  void ProgPrnSetBtnClick();
  void ProgPreviewBtnClick();
  void PrnActSaveSetBtnClick();
  void ProgSaveActBtnClick();
  bool SaveActivityAsJpeg(const std::string& fileName);
  void ProgCopyBmpBtnClick();
  void ProgCopyTxtBtnClick();

 private:
  void ConnectControls();
  // The job frame of both print commands around `loop`; a stop at its
  // points stops the job.
  void RunPrintJob(const std::function<void(PrintJob&, const LoopPoints&)>& loop);
  QString SuggestedSavePath() const;

  OutputWindowParts parts_;
  std::unique_ptr<OutputHost> host_;
  std::unique_ptr<AreaCalls> calls_;
  QString lastSaveName_;
};

}  // namespace lexivane
