#pragma once

#include <QString>

class QUrl;

namespace lexivane {

// The help contexts of the program's screens.
constexpr int kHelpContents = 1000;
constexpr int kHelpWordLists = 3010;
constexpr int kHelpWordListFolder = 3860;
constexpr int kHelpCrossword = 5010;
constexpr int kHelpKrissKross = 5060;
constexpr int kHelpSudoku = 5070;
constexpr int kHelpPreferences = 7010;
constexpr int kHelpInstructions = 7060;

// The file name of the help page of a context, such as "1000.html".
QString HelpPageName(int context);

// The folder holding the help pages for a program whose executable lies in
// `programFolder`: "../share/lexivane/help" from there. An installed program
// finds its pages under its prefix; the build tree keeps a copy of the pages
// at the same place relative to its programs.
QString HelpFolder(const QString& programFolder);

// Opens a page, the help page or the version page (`what`), in the
// desktop's browser; tells the user where it is when nothing can open it.
void OpenPageOrTell(const QUrl& page, const QString& what);

// Opens the program's help page for a context number in the desktop's
// browser; tells the user where the page is when nothing can open it.
void OpenHelpContext(int context);

}  // namespace lexivane
