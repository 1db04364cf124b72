/*
 * Keeps a reference to the main form for the word list print page; refreshing its preview only
 * calls NotBuilt with the feature's name.
 */
#include "mainwindow/word_list_print_area.h"

#include "mainwindow/not_built.h"

namespace lexivane {

WordListPrintArea::WordListPrintArea(TMainForm& form) : form_(form) {}
WordListPrintArea::~WordListPrintArea() = default;

void WordListPrintArea::RefreshWordListPreview() { NotBuilt("Word list printing"); }

}  // namespace lexivane
