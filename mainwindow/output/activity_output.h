#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace lexivane {

class AreaCalls;
class PrintJob;
class TMainForm;

// Printing, saving and copying the puzzle on the puzzle page.
class ActivityOutput {
 public:
  explicit ActivityOutput(TMainForm& form);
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
  // The job frame of both print commands around `loop`.
  void RunPrintJob(const std::function<void(PrintJob&)>& loop);
  QString SuggestedSavePath() const;
  bool PuzzleShown() const;

  TMainForm& form_;
  std::unique_ptr<AreaCalls> calls_;
  QString lastSaveName_;
};

}  // namespace lexivane
