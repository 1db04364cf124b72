/*
 * OpenHelpContext ignores its context and only calls NotBuilt with "Help".
 */
#include "mainwindow/help.h"

#include "mainwindow/not_built.h"

namespace lexivane {

void OpenHelpContext(int) { NotBuilt("Help"); }

}  // namespace lexivane
