#pragma once

#include <QDialog>

#include <array>

class QPushButton;
class QToolButton;

namespace lexivane {

// The code of the character chosen in the palette, 0 when none was.
extern int LangCharCode;

// The palette of 90 special characters; a click on one closes it with that
// character's code in LangCharCode.
class TLangForm : public QDialog {
 public:
  explicit TLangForm(QWidget* parent = nullptr);

  void LayoutButtons();
  void SpeedButton1Click(QToolButton* button);
  void CancelBtnClick();
  void SaveLangFormPos();

  // SpeedButton1..SpeedButton90 at indexes 0..89; each button's code is its
  // "tag" property.
  std::array<QToolButton*, 90> SpeedButtons{};
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* keys_ = nullptr;  // the buttons, laid out as one block
};

// The Windows-1252 code on the button in `row` and `col` (both from 0) of
// the palette.
int PaletteCode(int row, int col);

// Shows the palette of special characters and returns the code of the one
// chosen, or 0 when the palette was cancelled.
int RunCharacterPalette();

}  // namespace lexivane
