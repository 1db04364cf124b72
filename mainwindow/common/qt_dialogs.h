/*
 * Declares the facade implementation that runs Qt's real dialogs and desktop services. Each
 * override returns Qt's own answer, so a cancelled file or folder dialog gives an empty string and
 * a cancelled print setup gives false.
 */
#pragma once

#include "mainwindow/common/dialog_facade.h"

namespace lexivane {

// The facade on the real Qt dialogs.
class QtDialogs : public DialogFacade {
 public:
  void ErrorBox(const QString& text) override;
  void Notice(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  QString OpenFileName(const QString& title, const QString& folder, const QString& filter,
                       QString* selectedFilter) override;
  QString SaveFileName(const QString& title, const QString& pathSuggested, const QString& filter,
                       QString* selectedFilter) override;
  QString SaveFileNameUnconfirmed(const QString& title, const QString& pathSuggested,
                                  const QString& filter) override;
  QString FolderName(const QString& title, const QString& folder) override;
  bool PrinterSetup(QPrinter& printer) override;
  int Exec(QDialog& dialog) override;
  void ShowTips(TTips& tips) override;
  void Beep() override;
  // True when the desktop found a program for the URL; OpenPageOrTell otherwise tells the user
  // where the page is.
  bool OpenUrl(const QUrl& url) override;
};

}  // namespace lexivane
