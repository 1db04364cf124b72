#pragma once

#include "tips/form_layout.h"
#include "tips/tips.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace lexivane {

class TfrmEditor;

// The tips-of-the-day dialog: a panel with the picture, the heading and the
// tip, a column of buttons and the show-next-time box.
class TfrmTips : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmTips(QWidget* parent = nullptr);

  // Runs whenever the dialog becomes the active window of the program: when
  // it is shown and when the tips editor over it closes.
  void FormActivate();

  void btnNextClick();
  void btnPreviousClick();
  void btnEditClick();
  void btnHelpClick();
  void btnPrintClick();
  void btnCloseClick();
  void cbShowAtStartClick(bool checked);

  // Moves the buttons to the slots of the visible ones (frame: the design
  // tops, without it 8 pixels lower).
  void LayoutButtons();

  // The dialog without its frame: bevel hidden, buttons lower, 4 pixels wider.
  void DropFrame();

  void done(int result) override;

  QFrame* Bevel1 = nullptr;
  QFrame* MainPanel = nullptr;
  QLabel* ImageTips = nullptr;
  QLabel* TitleLabel = nullptr;
  QTextEdit* RichTip = nullptr;
  QCheckBox* cbShowAtStart = nullptr;
  QPushButton* btnNext = nullptr;
  QPushButton* btnPrevious = nullptr;
  QPushButton* btnEdit = nullptr;
  QPushButton* btnHelp = nullptr;
  QPushButton* btnPrint = nullptr;
  QPushButton* btnClose = nullptr;

  int CurrentIndex = 0;
  TipStrings TipList;
  TTips* TipsComponent = nullptr;
  TfrmEditor* Editor = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormClose();
  void ShowTip(int index);
  // The tip's box down to the panel's bottom, ending on a whole line.
  void FitTipBox();
  int RandomTip() const;
  void WordUnderMouse(QPoint global, bool click);
  bool Has(TTipsOption option) const;

  TAnchors anchors_;
  int button_top_ = 8;
};

// The open dialog while Execute runs, else null.
extern TfrmTips* frmTips;

}  // namespace lexivane
