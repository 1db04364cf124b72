#pragma once

#include <QString>

namespace lexivane {

// The filters of the word list file dialogs. The Open dialog's also serve
// the adding of another list's words to a puzzle.
const QString& OpenFilter();
const QString& SaveFilter();
const QString& ImportFilter();

}  // namespace lexivane
