/*
 * Asks whether the computer is online; Yes checks the VersionPage address from the settings and
 * opens it, and No closes. CheckCurrentVersion1Click shows the dialog modally and points Ver32Frm
 * at it only while it runs.
 */
#include "mainwindow/settings/version_check.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

#include "data/settings.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/common/help.h"
#include "pages/qt_text.h"
#include "platform/errors.h"

namespace lexivane {

// Null whenever CheckCurrentVersion1Click is not running the dialog.
TVer32Frm* Ver32Frm = nullptr;

TVer32Frm::TVer32Frm(QWidget* owner, const QString& versionPage)
    : QDialog(owner), versionPage_(versionPage) {
  setObjectName("Ver32Frm");
  setWindowTitle("Version Check");
  Label1 = new QLabel("Are you connected to the Internet?", this);
  QFont font = Label1->font();
  font.setPixelSize(13);
  Label1->setFont(font);
  Label1->move(8, 8);
  Label1->adjustSize();
  // The design size was made for a narrower font: grow to the question.
  setFixedSize(std::max(227, Label1->geometry().right() + 1 + 8), 121);
  btnYes = new QPushButton("Yes", this);
  btnYes->setGeometry(24, 56, 75, 25);
  btnNo = new QPushButton("No", this);
  btnNo->setGeometry(120, 56, 75, 25);
  ConnectCommand(btnYes, &QPushButton::clicked, this, [this] { btnYesClick(); });
  ConnectCommand(btnNo, &QPushButton::clicked, this, [this] { btnNoClick(); });
}

void TVer32Frm::btnYesClick() {
  // The dialog closes before the check, so any error appears after it has gone.
  close();
  // The address comes from the settings file: open web pages only, never
  // a program or a local file.
  const QUrl page(versionPage_, QUrl::StrictMode);
  // Only a valid http or https address with a host is opened; anything else raises an AppError
  // that quotes the address.
  if (!page.isValid() || (page.scheme() != "https" && page.scheme() != "http") ||
      page.host().isEmpty())
    throw AppError("The version page address \"" + versionPage_.toStdString() +
                   "\" is not a web address.");
  OpenPageOrTell(page, "version page");
}

void TVer32Frm::btnNoClick() { close(); }

void CheckCurrentVersion1Click(QWidget* owner) {
  TVer32Frm dialog(owner, ToQString(VersionPage));
  struct OpenWhileRunning {
    explicit OpenWhileRunning(TVer32Frm* d) { Ver32Frm = d; }
    // The destructor clears the pointer even when Exec throws.
    ~OpenWhileRunning() { Ver32Frm = nullptr; }
  } open(&dialog);
  Dialogs().Exec(dialog);
}

}  // namespace lexivane
