/*
 * Constructs WordListArea around a reference to its form. Each of its commands passes the name
 * "Word list editing" to NotBuilt and does nothing else.
 */
#include "mainwindow/word_list_area.h"

#include "mainwindow/not_built.h"

namespace lexivane {

WordListArea::WordListArea(TMainForm& form) : form_(form) {}
WordListArea::~WordListArea() = default;

void WordListArea::WordListToGrid() { NotBuilt("Word list editing"); }
void WordListArea::GridToWordList() { NotBuilt("Word list editing"); }
void WordListArea::AskSaveChanges() { NotBuilt("Word list editing"); }
void WordListArea::EnsureWordList() { NotBuilt("Word list editing"); }
void WordListArea::LoadWordListFile() { NotBuilt("Word list editing"); }
void WordListArea::OpenWLBtnClick() { NotBuilt("Word list editing"); }

}  // namespace lexivane
