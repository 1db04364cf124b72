#pragma once

#include "tips/tip_colors.h"

#include <QFont>

class QWidget;

namespace lexivane {

// A font with its text colour, as the tips forms take it.
struct TTipsFont {
  QFont Font;
  TColor Color = clWindowText;
};

bool FontInstalled(const QString& family);

// The first of the families that is installed, else the desktop's font.
QFont InstalledFontOr(const QStringList& families);

// Sets the widget's font and, unless the colour is clDefault or clNone, its
// text colours.
void ApplyTipsFont(QWidget& widget, const TTipsFont& font);

// The background of a widget in a colour of the tips (panel, lists, memo).
void ApplyPanelColor(QWidget& widget, TColor color);

}  // namespace lexivane
