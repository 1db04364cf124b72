/*
 * Runs a window command; a std::exception from it becomes an error box and goes no further.
 */
#include "mainwindow/common/command_runner.h"

#include <QApplication>

#include <exception>

#include "mainwindow/common/dialog_facade.h"

namespace lexivane {

void RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    // The error's message is read as UTF-8.
    Dialogs().ErrorBox(QString::fromUtf8(error.what()));
  }
}

}  // namespace lexivane
