/*
 * Keeps WLFontName while Qt resolves it to the shown family; otherwise stores the shown family
 * itself.
 */
#include "mainwindow/widgets/font_choice.h"

#include <QFont>
#include <QFontInfo>

#include "data/settings.h"
#include "pages/qt_text.h"

namespace lexivane {

std::string ChosenFontName(const QString& family) {
  if (QFontInfo(QFont(ToQString(WLFontName))).family() == family) return WLFontName;
  return FromQString(family);
}

}  // namespace lexivane
