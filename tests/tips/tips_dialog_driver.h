#pragma once

#include "tips/form_tips.h"
#include "tips/tips.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace lexivane::test {

// Runs Execute with a script played on the open dialog; the dialog is shut
// with its close box after the script when the script left it open, so no
// test ever waits on it.
inline bool ExecuteWith(TTips& tips, const std::function<void(TfrmTips&)>& script) {
  bool played = false;
  QObject run;  // ends the script's timer with this call
  QTimer::singleShot(0, &run, [&] {
    if (!frmTips) return;
    played = true;
    script(*frmTips);
    if (frmTips && frmTips->isVisible()) frmTips->close();
  });
  const bool result = tips.Execute();
  EXPECT_TRUE(played) << "the dialog never opened";
  return result;
}

inline QString ShownTip(const TfrmTips& dialog) { return dialog.RichTip->toPlainText(); }

}  // namespace lexivane::test
