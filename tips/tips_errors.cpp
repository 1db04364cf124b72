/*
 * Shows errors from the tips forms through one reporter shared by the whole process. When no
 * reporter is set, a critical message box titled with the application name is shown instead.
 */
#include "tips/tips_errors.h"

#include <QApplication>
#include <QMessageBox>

namespace lexivane {
namespace {

TipsErrorReporter& Reporter() {
  static TipsErrorReporter reporter;
  return reporter;
}

}  // namespace

void SetTipsErrorReporter(TipsErrorReporter reporter) { Reporter() = std::move(reporter); }

void ShowTipsError(QWidget* parent, const std::string& message) {
  if (Reporter()) return Reporter()(parent, message);
  QMessageBox::critical(parent, QApplication::applicationName(), QString::fromUtf8(message));
}

}  // namespace lexivane
