#pragma once

#include <string>
#include <string_view>

// The comma-separated records of ".wlc" files and imported text: a field is
// bare or in double quotes, and a quote inside a quoted field is doubled.
namespace lexivane {

struct WordEntry {
  std::string word;
  std::string clue;
  bool operator==(const WordEntry&) const = default;
};

// 1-based position of the comma that ends the first field, 0 when the first
// field runs to the end. Commas inside quotes and doubled quotes are passed
// over; after the closing quote the first comma ends the field.
int FindFieldSeparator(std::string_view line);

// The text of one field as it stands in a record: trimmed, one enclosing
// pair of quotes removed, trimmed again, doubled quotes made single.
std::string ReadWordListField(std::string_view text);

// Field 1 and field 2 of a record; fields after the second are ignored.
WordEntry ReadWordListRecord(std::string_view line);

// A field as written: quotes doubled, and the whole enclosed in quotes when
// it holds a quote, a blank or a comma.
std::string FormatWordListField(std::string_view text);

// Field 1, and a comma and field 2 only when the second is not empty; never
// an empty line.
std::string FormatWordListRecord(std::string_view first, std::string_view second);

}  // namespace lexivane
