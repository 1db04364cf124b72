/*
 * Holds the one installed DialogFacade, made as the Qt dialogs on first use, lets tests swap it,
 * and posts error boxes to run later.
 */
#include "mainwindow/common/dialog_facade.h"

#include <QMetaObject>

#include "mainwindow/common/qt_dialogs.h"

namespace lexivane {
namespace {

std::unique_ptr<DialogFacade>& Installed() {
  // This function-local static is created on the first call only.
  static std::unique_ptr<DialogFacade> facade = std::make_unique<QtDialogs>();
  return facade;
}

}  // namespace

DialogFacade& Dialogs() { return *Installed(); }

std::unique_ptr<DialogFacade> SetDialogs(std::unique_ptr<DialogFacade> facade) {
  // Swapping in the Qt dialogs for null keeps Dialogs() from ever dereferencing an empty pointer.
  if (!facade) facade = std::make_unique<QtDialogs>();
  Installed().swap(facade);
  return facade;
}

std::function<void(const QString&)> ErrorBoxLater(QObject* context) {
  return [context](const QString& message) {
    QMetaObject::invokeMethod(
        context, [message] { Dialogs().ErrorBox(message); }, Qt::QueuedConnection);
  };
}

}  // namespace lexivane
