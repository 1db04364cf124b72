#pragma once

#include "tips/form_layout.h"

#include <QDialog>

#include <string>

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace lexivane {

// The entry form for one tip, used by the tips editor to add and to edit.
class TfrmAddTip : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmAddTip(QWidget* parent = nullptr);

  // The memo's text with Windows line ends, in Windows-1252.
  std::string TipText() const;
  void SetTipText(const std::string& text);

  QFrame* Bevel1 = nullptr;
  QPlainTextEdit* MemoTip = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CheckText();

  TAnchors anchors_;
};

extern TfrmAddTip* frmAddTip;

}  // namespace lexivane
