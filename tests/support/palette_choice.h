#pragma once

#include <QDialog>
#include <QToolButton>

#include "mainwindow/widgets/char_palette.h"

namespace lexivane::test {

// Answers the character palette by clicking the button of `code`; for a
// scripted dialog's RunDialog.
inline int ChooseCharacter(QDialog& dialog, int code) {
  for (QToolButton* button : static_cast<TLangForm&>(dialog).SpeedButtons)
    if (button->property("tag").toInt() == code) button->click();
  return dialog.result();
}

}  // namespace lexivane::test
