#pragma once

#include <string_view>

class QPainter;

// The loaded word list as printed pages: the topic and the teacher's name on
// page 1, then one numbered item per word with its clue wrapped in a column
// of its own. Each call lays the list out from page 1 and inks only the
// wanted page (WLPageNo) in the mode WLPrintMode.
namespace lexivane {

// Layout state, in inches; every call sets it afresh.
extern int WLStop;           // 1 once the wanted page is complete
extern int WLLineNo;         // running number of the lines laid out, from 1
extern int WLItemLine;       // line number of the current clue's second line
extern int WLNextMultiLine;  // 1 when the next clue is wider than its column
extern double MaxWordWidth;  // the widest word of the list
extern double NumWidth;      // the item number column
extern double ClueX;         // left edge of the clue column

// Counts, previews or prints one word list page on `canvas`, whose pixels
// per inch are ppiX by ppiY. `page`, `width`, `height` and `mode` are not
// used: the wanted page and the mode are WLPageNo and WLPrintMode. With no
// words nothing at all is drawn; otherwise the surface is cleared white.
void DrawWordListPage(QPainter& canvas, int page, int width, int height, int mode, int ppiX,
                      int ppiY);

// The word list font (never bold) and the widest word in it.
void PrepareWLFont();
void MeasureLongestWord();

// Lays the list out from page 1 until the wanted page is complete; a
// counting pass stores the page count in WLPageCount.
void LayoutWordListPage();

// Starts the next page when `nextClue` would not fit whole above the bottom
// margin, so a clue is never split between pages.
void CheckWLPageBreak(std::string_view nextClue);

}  // namespace lexivane
