/*
 * Shows the character palette, a dialog with 90 buttons in 9 rows of 10 plus Cancel. Each button
 * carries a code from kCodes in its "tag" property and shows that code as text. A click stores the
 * code in LangCharCode and accepts the dialog; Cancel stores 0 and rejects it. The dialog's place
 * is kept in FLangLeft and FLangTop: it is restored on layout and on show, and saved on click, on
 * cancel and after Exec. RunCharacterPalette runs the dialog modally and returns the chosen code,
 * or 0 when none was chosen.
 */
#include "mainwindow/widgets/char_palette.h"

#include <QPushButton>
#include <QToolButton>

#include <algorithm>

#include "data/settings.h"
#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/widgets/title_width.h"
#include "pages/qt_text.h"

namespace lexivane {

int LangCharCode = 0;

namespace {

constexpr int kRows = 9;
constexpr int kCols = 10;
constexpr int kStep = 20;
// Buttons are 21 pixels square but sit 20 pixels apart down a column, so the rows overlap by one
// pixel.
constexpr int kButtonSize = kStep + 1;

constexpr unsigned char kCodes[kRows][kCols] = {
    {192, 193, 194, 195, 196, 197, 198, 199, 200, 201},
    {224, 225, 226, 227, 228, 229, 230, 231, 232, 233},
    {202, 203, 204, 205, 206, 207, 208, 209, 210, 211},
    {234, 235, 236, 237, 238, 239, 240, 241, 242, 243},
    {212, 213, 214, 140, 216, 217, 218, 219, 220, 221},
    {244, 245, 246, 156, 248, 249, 250, 251, 252, 253},
    {222, 223, 171, 161, 169, 164, 162, 128, 189, 185},
    {254, 255, 187, 191, 153, 165, 163, 188, 190, 178},
    {179, 215, 247, 172, 177, 176, 167, 182, 151, 174},
};

// The number of the button (from 1) in `row` and `col`: the rows come in
// pairs, two buttons of a column numbered one after the other.
int ButtonNumber(int row, int col) {
  // The last row is numbered 81 to 90 along its columns.
  if (row == kRows - 1) return col + 81;
  // Worked cases: row 0 col 0 gives 1, row 1 col 0 gives 2, row 0 col 1 gives 3, row 2 col 0 gives
  // 21, and row 7 col 9 gives 19 + 1 + 60 = 80. Rows 0 to 7 thus cover 1 to 80 once each.
  return 2 * col + 1 + (row % 2) + 20 * (row / 2);
}

}  // namespace

int PaletteCode(int row, int col) { return kCodes[row][col]; }

TLangForm::TLangForm(QWidget* parent) : QDialog(parent) {
  setObjectName("LangForm");
  // A dialog border: a title and a close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Click Character to Insert");
  LangCharCode = 0;
  keys_ = new QWidget(this);
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      auto* button = new QToolButton(keys_);
      const int number = ButtonNumber(row, col);
      button->setObjectName(QString("SpeedButton%1").arg(number));
      // The tag is read back both to label the button and to report the click.
      button->setProperty("tag", PaletteCode(row, col));
      connect(button, &QToolButton::clicked, this, [this, button] { SpeedButton1Click(button); });
    }
  }
  CancelBtn = new QPushButton("Cancel", keys_);
  CancelBtn->setAutoDefault(false);
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  LayoutButtons();
}

void TLangForm::LayoutButtons() {
  // Each button is found by its object name, so SpeedButtons[n - 1] always holds button n.
  for (int n = 1; n <= 90; ++n)
    SpeedButtons[n - 1] = findChild<QToolButton*>(QString("SpeedButton%1").arg(n));
  move(FLangLeft, FLangTop);
  FLangBtnSize = 1;
  QFont font("Arial");
  font.setPointSize(kStep / 2);
  font.setBold(true);
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      QToolButton* button = SpeedButtons[ButtonNumber(row, col) - 1];
      // The code becomes a one-byte string that ToQString converts to the button's caption.
      button->setText(ToQString(std::string(1, static_cast<char>(button->property("tag").toInt()))));
      button->setFont(font);
      button->setGeometry(kButtonSize * col, kStep * row, kButtonSize, kButtonSize);
    }
  }
  // Cancel sits under the last row of buttons, from x 105 and 106 pixels wide.
  CancelBtn->setGeometry(5 * kButtonSize, 9 * kStep, 5 * kButtonSize + 1, kButtonSize);
  // The button block is 10 × 21 + 1 = 211 pixels wide and 201 pixels high.
  keys_->setFixedSize(kCols * kButtonSize + 1, 10 * kStep + 1);
  // Wider than its buttons where the title needs it, the buttons centred.
  const int width = std::max(keys_->width(), TitleBarWidth(*this));
  // With a 260-pixel title the block moves to x (260 − 211) / 2 = 24.
  keys_->move((width - keys_->width()) / 2, 0);
  setFixedSize(width, keys_->height());
  SaveLangFormPos();
}

void TLangForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Each showing puts the dialog back at the remembered place.
  move(FLangLeft, FLangTop);
}

void TLangForm::SpeedButton1Click(QToolButton* button) {
  LangCharCode = button->property("tag").toInt();
  SaveLangFormPos();
  accept();
}

void TLangForm::CancelBtnClick() {
  LangCharCode = 0;
  SaveLangFormPos();
  reject();
}

void TLangForm::SaveLangFormPos() {
  FLangTop = pos().y();
  FLangLeft = pos().x();
}

int RunCharacterPalette() {
  TLangForm palette;
  const int result = Dialogs().Exec(palette);
  // Saving after Exec also keeps the place when the dialog is closed by its close box.
  palette.SaveLangFormPos();
  // A rejected dialog, whether by Cancel or the close box, returns 0.
  return result == QDialog::Accepted ? LangCharCode : 0;
}

}  // namespace lexivane
