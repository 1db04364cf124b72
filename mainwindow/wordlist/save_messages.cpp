/*
 * Builds the messages shown when a word list save writes nothing. A refusal names each kind of
 * content the older format would lose and points to the .wlc format.
 */
#include "mainwindow/wordlist/save_messages.h"

#include <QStringList>

#include "data/file_path.h"
#include "data/wordlist_wl.h"
#include "pages/qt_path.h"
#include "pages/qt_text.h"

namespace lexivane {
namespace {

constexpr char kKeepEverything[] =
    "To keep everything, save the list as a Word List File (*.wlc).";

// Example: 3 quoted entries, the first being entry 5 with the word "cat", give "the double quotes
// in 3 entries, the first entry 5 (cat)". A single entry gives "the double quotes in entry 5
// (cat)".
QString QuotedEntries(const WLFormatLosses& losses, const std::string& word) {
  QString text = "the double quotes in ";
  if (losses.quotedEntries > 1)
    text += QString::number(losses.quotedEntries) + " entries, the first ";
  text += "entry " + QString::number(losses.firstQuotedEntry);
  if (!word.empty()) text += " (" + ToQString(word) + ")";
  return text;
}

}  // namespace

QString OlderFormatRefusal(const std::string& file, const WLFormatLosses& losses,
                           const std::string& firstQuotedWord) {
  QStringList lost;
  if (losses.quotedEntries > 0) lost << QuotedEntries(losses, firstQuotedWord);
  if (losses.extraInfo) lost << "the Extra Info text";
  // Only the file name part of `file` is shown, not its folder.
  return "Nothing was saved. " + PathToQString(SplitFilePath(file).name) +
         " would be written in the older word list format, which cannot hold:\n- " +
         lost.join("\n- ") + "\n\n" + kKeepEverything;
}

// This text is fixed and does not depend on the list or the file.
QString HtmlCopyNotSaved() {
  return "The HTML table is a copy to look at: the Word List is not saved.\n"
         "To keep the changes, save the list as a Word List File (*.wlc).";
}

}  // namespace lexivane
