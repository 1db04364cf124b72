/*
 * Finds installed font families and applies the tips' fonts and colours to widgets through their
 * fonts and palettes.
 */
#include "tips/tips_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

namespace lexivane {

bool FontInstalled(const QString& family) {
  // The match ignores case, so "tahoma" finds an installed "Tahoma".
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QFont InstalledFontOr(const QStringList& families) {
  QFont font = QApplication::font();
  for (const QString& family : families) {
    if (FontInstalled(family)) {
      font.setFamilies({family});
      break;
    }
  }
  return font;
}

void ApplyTipsFont(QWidget& widget, const TTipsFont& font) {
  widget.setFont(font.Font);
  const QColor color = ColorToQColor(font.Color, widget.palette());
  if (!color.isValid()) return;
  QPalette palette = widget.palette();
  // Only the Active and Inactive groups change, so disabled text keeps the style's greyed colour.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
  }
  widget.setPalette(palette);
}

void ApplyPanelColor(QWidget& widget, TColor color) {
  const QColor shown = ColorToQColor(color, widget.palette());
  if (!shown.isValid()) return;
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, shown);
  palette.setColor(QPalette::Base, shown);
  widget.setPalette(palette);
  // Without auto fill, the widget would not paint its Window colour behind its contents.
  widget.setAutoFillBackground(true);
}

}  // namespace lexivane
