#pragma once

#include <QString>

#include <string>

// What a word list save tells the teacher when it did not save the list.
namespace lexivane {

struct WLFormatLosses;

// Nothing was written to `file` (a ".WL" path): what of the list the older
// format cannot hold, and how to keep everything. `firstQuotedWord` is the
// word of the first entry with a double quote.
QString OlderFormatRefusal(const std::string& file, const WLFormatLosses& losses,
                           const std::string& firstQuotedWord);

// An HTML table written in answer to the save question.
QString HtmlCopyNotSaved();

}  // namespace lexivane
