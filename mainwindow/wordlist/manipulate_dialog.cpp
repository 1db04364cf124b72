/*
 * Shows a modal dialog of eight radio choices for changing a word list. The chosen index goes into
 * the global ManipChoice. OK stores the checked id. Cancel, Esc and closing the window all store
 * 0, so callers read 0 as "do nothing". RunManipulateDialog creates the dialog, runs it through
 * the dialog facade, and returns the stored choice.
 */
#include "mainwindow/wordlist/manipulate_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/widgets/title_width.h"

namespace lexivane {

// Set only by the dialog's button handlers and by RunManipulateDialog; it keeps its value after
// the dialog closes.
int ManipChoice = 0;

TManipulateDlg::TManipulateDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ManipulateDlg");
  setWindowTitle("Manipulate Word List");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // At least its design size; the desktop's font may need more room.
  setMinimumSize(184, 214);
  auto* group = new QGroupBox(this);
  // Wide enough for the whole title, as the window manager draws it.
  constexpr int kMargin = 8;
  // Example: if TitleBarWidth reports 200, the group gets 200 − 16 = 184 pixels, so the window's
  // 8-pixel margins still leave room for the title. A narrower title keeps the design width of
  // 169.
  group->setMinimumSize(std::max(169, TitleBarWidth(*this) - 2 * kMargin), 161);
  auto* items = new QVBoxLayout(group);
  items->setContentsMargins(6, 4, 6, 4);
  items->setSpacing(0);
  RGManipulate = new QButtonGroup(this);
  const char* captions[] = {"No Change",           "Clues - to Lower Case", "Clues - to Upper Case",
                            "Words - to Lower Case", "Words - to Upper Case", "Sort Words by Length",
                            "Alphabetize Words",   "Randomize Word Order"};
  // Button ids 0 to 7 follow the caption order, which is also the order of ManipChoice codes.
  for (int i = 0; i < 8; ++i) {
    auto* item = new QRadioButton(captions[i], group);
    items->addWidget(item);
    RGManipulate->addButton(item, i);
  }
  // Starting on "No Change" means one button is always checked, so checkedId never returns -1.
  RGManipulate->button(0)->setChecked(true);
  auto* OKBtn = new QPushButton("OK", this);
  OKBtn->setDefault(true);
  auto* CancelBtn = new QPushButton("Cancel", this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(group);
  column->addLayout(buttons);
  // The dialog's size is fixed to its layout's size hint, so the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

void TManipulateDlg::OKBtnClick() {
  // Stores the checked choice before accept(), so the choice is set once Exec returns.
  ManipChoice = RGManipulate->checkedId();
  accept();
}

void TManipulateDlg::CancelBtnClick() {
  // Stores 0 before reject(), so RunManipulateDialog returns 0.
  ManipChoice = 0;
  reject();
}

int RunManipulateDialog() {
  TManipulateDlg dialog;
  // Esc and the title bar close it without either button.
  if (Dialogs().Exec(dialog) != QDialog::Accepted) ManipChoice = 0;
  return ManipChoice;
}

}  // namespace lexivane
