/*
 * Builds the path of a context's help page from the program's folder and opens it through the
 * dialog facade. A missing page is reported as an error, and a page no program can open is
 * reported with its location.
 */
#include "mainwindow/common/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "mainwindow/common/dialog_facade.h"

namespace lexivane {

QString HelpPageName(int context) { return QString::number(context) + ".html"; }

QString HelpFolder(const QString& programFolder) {
  // cleanPath folds the "..": a program in /usr/bin gives /usr/share/lexivane/help.
  return QDir::cleanPath(programFolder + "/../share/lexivane/help");
}

void OpenHelpContext(int context) {
  const QString page =
      HelpFolder(QCoreApplication::applicationDirPath()) + "/" + HelpPageName(context);
  if (!QFileInfo::exists(page)) {
    Dialogs().ErrorBox("The help page " + page + " is missing.");
    return;
  }
  OpenPageOrTell(QUrl::fromLocalFile(page), "help page");
}

void OpenPageOrTell(const QUrl& page, const QString& what) {
  if (Dialogs().OpenUrl(page)) return;
  const QString where = page.isLocalFile() ? page.toLocalFile() : page.toString();
  Dialogs().Notice("No program could open the " + what + ". It is at " + where + ".");
}

}  // namespace lexivane
