#pragma once

#include <QString>

namespace lexivane {

// The crossword and the three kriss-kross kinds, built from a word list.
bool IsWordPuzzle(int activity);

// The activity's name as the puzzle page shows it; an unknown number shows
// the name of no activity.
QString ActivityName(int activity);

// The window caption of a puzzle kind.
QString ActivityCaption(int activity);

}  // namespace lexivane
