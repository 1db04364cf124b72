#pragma once

namespace lexivane {

// Shows the palette of special characters and returns the code of the one
// chosen, or 0 when the palette was cancelled.
int RunCharacterPalette();

}  // namespace lexivane
