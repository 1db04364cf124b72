/*
 * Implements the dialog facade with Qt's static message boxes and file dialogs, each parented to
 * the active window and titled with the application's display name. File dialogs hide a filter's
 * pattern list only when every entry carries a description that shows its own pattern. The printer
 * setup runs the restricted job print dialog, which is told whether the printer writes PDF and the
 * name of its last file.
 */
#include "mainwindow/common/qt_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QUrl>

#include "mainwindow/common/job_print_dialog.h"
#include "tips/tips.h"

namespace lexivane {
namespace {

// This is null when no window of the application is active, and Qt then shows the dialog without a
// parent.
QWidget* Owner() { return QApplication::activeWindow(); }

QString Title() { return QApplication::applicationDisplayName(); }

// Filters written as a description that shows its own pattern, then the
// patterns the dialog applies ("Word List Files (*.wlc) (*.wl? ...)"): the
// dialog shows only the description.
QFileDialog::Options FilterOptions(const QString& filter) {
  // One entry with fewer than two parentheses keeps the details shown for every entry, since the
  // option applies to the whole filter: "Text (*.txt)" has one, so its pattern stays visible.
  for (const QString& entry : filter.split(";;")) {
    if (entry.count('(') < 2) return {};
  }
  return QFileDialog::HideNameFilterDetails;
}

}  // namespace

void QtDialogs::ErrorBox(const QString& text) {
  QMessageBox::critical(Owner(), Title(), text, QMessageBox::Ok);
}

void QtDialogs::Notice(const QString& text) {
  QMessageBox::information(Owner(), Title(), text, QMessageBox::Ok);
}

bool QtDialogs::AskYesNo(const QString& text) {
  // Yes is the default button, so pressing Enter answers Yes.
  return QMessageBox::question(Owner(), Title(), text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

QString QtDialogs::OpenFileName(const QString& title, const QString& folder, const QString& filter,
                                QString* selectedFilter) {
  return QFileDialog::getOpenFileName(Owner(), title, folder, filter, selectedFilter,
                                      FilterOptions(filter));
}

QString QtDialogs::SaveFileName(const QString& title, const QString& pathSuggested,
                                const QString& filter, QString* selectedFilter) {
  return QFileDialog::getSaveFileName(Owner(), title, pathSuggested, filter, selectedFilter,
                                      FilterOptions(filter));
}

QString QtDialogs::SaveFileNameUnconfirmed(const QString& title, const QString& pathSuggested,
                                           const QString& filter) {
  // The overwrite question is off here; ChooseSavePath asks about replacing once it has mapped the
  // name to the file that is really written.
  return QFileDialog::getSaveFileName(Owner(), title, pathSuggested, filter, nullptr,
                                      FilterOptions(filter) | QFileDialog::DontConfirmOverwrite);
}

QString QtDialogs::FolderName(const QString& title, const QString& folder) {
  return QFileDialog::getExistingDirectory(Owner(), title, folder);
}

bool QtDialogs::PrinterSetup(QPrinter& printer) {
  JobPrintDialog dialog(&printer, printer.outputFormat() == QPrinter::PdfFormat,
                        printer.outputFileName(), Owner());
  return dialog.exec() == QDialog::Accepted;
}

int QtDialogs::Exec(QDialog& dialog) { return dialog.exec(); }

void QtDialogs::ShowTips(TTips& tips) { tips.Execute(); }

void QtDialogs::Beep() { QApplication::beep(); }

bool QtDialogs::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace lexivane
