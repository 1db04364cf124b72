/*
 * Runs a small modal form for writing one tip, where OK accepts and Cancel rejects. Every change
 * to the memo rechecks whether its text can be stored in Windows-1252, and OK is enabled only when
 * it can. TipText hands the text over with CR LF line ends, and the anchors set in the constructor
 * are reapplied on each resize.
 */
#include "tips/add_tips.h"

#include "pages/qt_text.h"
#include "platform/cp1252.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lexivane {

TfrmAddTip* frmAddTip = nullptr;

TfrmAddTip::TfrmAddTip(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("New Tip"));
  resize(306, 200);
  Bevel1 = new QFrame(this);
  Bevel1->setGeometry(0, 0, 306, 165);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  MemoTip = new QPlainTextEdit(this);
  MemoTip->setGeometry(5, 5, 295, 155);
  OKBtn = new QPushButton(QStringLiteral("&OK"), this);
  OKBtn->setGeometry(148, 173, 75, 25);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("&Cancel"), this);
  CancelBtn->setGeometry(228, 173, 75, 25);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // Because it is tied to textChanged, the check also runs for text set by clear or SetTipText,
  // not only for typing.
  connect(MemoTip, &QPlainTextEdit::textChanged, this, &TfrmAddTip::CheckText);
  for (QWidget* control : {static_cast<QWidget*>(MemoTip), static_cast<QWidget*>(Bevel1)}) {
    anchors_.Set(control, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  }
  anchors_.Set(OKBtn, Qt::RightEdge | Qt::BottomEdge);
  anchors_.Set(CancelBtn, Qt::RightEdge | Qt::BottomEdge);
}

std::string TfrmAddTip::TipText() const {
  std::string text;
  // Newlines become CR LF before the conversion to Windows-1252.
  TryUtf16ToCp1252(MemoTip->toPlainText().replace('\n', QStringLiteral("\r\n")).toStdU16String(), text);
  return text;
}

void TfrmAddTip::SetTipText(const std::string& text) { MemoTip->setPlainText(ToQString(text)); }

// A tip holds only what Windows-1252 can: OK waits until the text fits.
void TfrmAddTip::CheckText() {
  std::string ignored;
  // A false result from the conversion counts as fitting. Line ends are left as they are, since
  // only the fit matters here.
  const bool fits = !TryUtf16ToCp1252(MemoTip->toPlainText().toStdU16String(), ignored);
  OKBtn->setEnabled(fits);
  OKBtn->setToolTip(fits ? QString() : QStringLiteral("The tip holds a character that cannot be kept"));
}

void TfrmAddTip::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  anchors_.Apply();
}

void TfrmAddTip::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The focus goes to the memo on each showing, so typing lands there.
  MemoTip->setFocus();
}

}  // namespace lexivane
