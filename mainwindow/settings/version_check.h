#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace lexivane {

// Asks whether the computer is online; Yes opens the version page in the
// browser, No just closes.
class TVer32Frm : public QDialog {
 public:
  TVer32Frm(QWidget* owner, const QString& versionPage);

  void btnYesClick();
  void btnNoClick();

  QLabel* Label1 = nullptr;
  QPushButton* btnYes = nullptr;
  QPushButton* btnNo = nullptr;

 private:
  QString versionPage_;
};

// The dialog while it is open, otherwise null.
extern TVer32Frm* Ver32Frm;

// Help > Check Current Version.
void CheckCurrentVersion1Click(QWidget* owner);

}  // namespace lexivane
