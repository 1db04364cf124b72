/*
 * SpellCheckTexts passes "Spell checking" to NotBuilt and checks no text.
 */
#include "mainwindow/spell_check.h"

#include "mainwindow/not_built.h"

namespace lexivane {

bool SpellCheckTexts(const std::vector<std::string*>&) { NotBuilt("Spell checking"); }

}  // namespace lexivane
