#include "mainwindow/char_palette.h"

#include "mainwindow/not_built.h"

namespace lexivane {

// Passes the palette's name to NotBuilt instead of showing a palette.
int RunCharacterPalette() { NotBuilt("The character palette"); }

}  // namespace lexivane
