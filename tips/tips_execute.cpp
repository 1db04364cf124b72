#include "tips/add_tips.h"
#include "tips/edit_tips.h"
#include "tips/form_tips.h"
#include "tips/tips.h"
#include "tips/tips_forms_setup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>

#include <memory>

namespace lexivane {
namespace {

// Empties the three form variables however the run ends; the forms
// themselves go with their owners, the entry form first.
class FormsRun {
 public:
  FormsRun()
      : dialog_(std::make_unique<TfrmTips>()),
        editor_(std::make_unique<TfrmEditor>()),
        entry_(std::make_unique<TfrmAddTip>()) {
    frmTips = dialog_.get();
    frmEditor = editor_.get();
    frmAddTip = entry_.get();
  }
  ~FormsRun() {
    frmAddTip = nullptr;
    frmEditor = nullptr;
    frmTips = nullptr;
  }
  FormsRun(const FormsRun&) = delete;
  FormsRun& operator=(const FormsRun&) = delete;

  TfrmTips& Dialog() { return *dialog_; }
  TfrmEditor& Editor() { return *editor_; }
  TfrmAddTip& Entry() { return *entry_; }

 private:
  // Destroyed in reverse order: entry form, editor, dialog.
  std::unique_ptr<TfrmTips> dialog_;
  std::unique_ptr<TfrmEditor> editor_;
  std::unique_ptr<TfrmAddTip> entry_;
};

// Shows the dialog without blocking the other windows and waits until it is
// closed or the program ends.
bool RunWithoutBlocking(TfrmTips& dialog) {
  QEventLoop loop;
  QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
  dialog.setModal(false);
  dialog.show();
  if (dialog.isVisible()) loop.exec();
  return dialog.result() == QDialog::Accepted;
}

}  // namespace

bool TTips::Execute() {
  if (frmTips) {
    frmTips->raise();
    frmTips->activateWindow();
    return true;
  }
  FormsRun run;
  PrepareTipsForms(*this, run.Dialog(), run.Editor(), run.Entry());
  emit OnShow(this);
  bool result = false;
  try {
    result = Modal ? run.Dialog().exec() == QDialog::Accepted : RunWithoutBlocking(run.Dialog());
  } catch (...) {
    emit OnClose(this);
    throw;
  }
  emit OnClose(this);
  Options.setFlag(ofShowAtStart, run.Dialog().cbShowAtStart->isChecked());
  return result;
}

}  // namespace lexivane
