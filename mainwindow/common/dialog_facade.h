#pragma once

#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QObject;
class QPrinter;
class QUrl;

namespace lexivane {

class TTips;

// Every message box, file or folder dialog, printer dialog, dialog of our
// own and beep of the program goes through this one facade, so tests can
// answer them from a script and never block on a real dialog.
class DialogFacade {
 public:
  virtual ~DialogFacade() = default;

  virtual void ErrorBox(const QString& text) = 0;
  virtual void Notice(const QString& text) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool AskYesNo(const QString& text) = 0;

  // Each returns the chosen path, or an empty string when cancelled.
  // `selectedFilter`, when given, holds the filter to start with and
  // receives the one chosen.
  virtual QString OpenFileName(const QString& title, const QString& folder,
                               const QString& filter, QString* selectedFilter = nullptr) = 0;
  virtual QString SaveFileName(const QString& title, const QString& pathSuggested,
                               const QString& filter, QString* selectedFilter = nullptr) = 0;
  // The same dialog without its own question before an existing file is
  // replaced, for a caller that writes another name than the one typed
  // and asks by that name itself.
  virtual QString SaveFileNameUnconfirmed(const QString& title, const QString& pathSuggested,
                                          const QString& filter) = 0;
  virtual QString FolderName(const QString& title, const QString& folder) = 0;

  // The system's printer dialog on `printer`; true when accepted.
  virtual bool PrinterSetup(QPrinter& printer) = 0;

  // Runs one of the program's own modal dialogs; returns its result code.
  virtual int Exec(QDialog& dialog) = 0;

  // The tips of the day dialog, run modally.
  virtual void ShowTips(TTips& tips) = 0;

  virtual void Beep() = 0;
  // Opens a web address or a local help page in the desktop's browser;
  // false when nothing could open it.
  virtual bool OpenUrl(const QUrl& url) = 0;
};

// The facade in use: the real dialogs unless a test installed its own.
DialogFacade& Dialogs();
// Installs `facade` and returns the one it replaces; null restores the real one.
std::unique_ptr<DialogFacade> SetDialogs(std::unique_ptr<DialogFacade> facade);

// An error box for a refused key press, shown once the press has been
// handled (not inside it), while `context` lives.
std::function<void(const QString&)> ErrorBoxLater(QObject* context);

}  // namespace lexivane
