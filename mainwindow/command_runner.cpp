/*
 * Runs one command and shows any std::exception it throws in an error box.
 */
#include "mainwindow/command_runner.h"

#include <QApplication>

#include <exception>

#include "mainwindow/dialog_facade.h"
#include "pages/qt_text.h"

namespace lexivane {

void RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    Dialogs().ErrorBox(ToQString(error.what()));
  }
}

}  // namespace lexivane
