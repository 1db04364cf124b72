#pragma once

#include <QString>

#include <string>

namespace lexivane {

// The font name to store for the family a font box shows. The box shows the
// installed stand-in of a font the system lacks ("Liberation Sans" for
// "Arial"); the stored name is kept while it is the font the box shows.
std::string ChosenFontName(const QString& family);

}  // namespace lexivane
