#pragma once

#include <QString>

#include <functional>

class QPainter;

namespace lexivane {

// Prints every page of the loaded word list in one job titled `title`,
// after the printer setup rule and then `measurePaper`, which takes the page
// geometry of the paper the printer now has; the Abort button stops it
// before the next page. False when the user cancelled before a job was
// begun. The pages are counted on the printer itself, so what is printed is
// the whole list.
bool PrintWordListPages(const QString& title, const std::function<void()>& measurePaper);

// The pages the word list takes on `canvas` at those pixels per inch, in
// printer mode; the pass inks nothing.
int WordListTargetPageCount(QPainter& canvas, int ppiX, int ppiY);

}  // namespace lexivane
