#include "data/wordlist_fields.h"

#include "platform/text.h"

namespace lexivane {
namespace {

constexpr char kQuote = '"';

std::string CollapseDoubledQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Copied a run at a time: long fields are read often.
  for (std::size_t quote; (quote = text.find(kQuote)) != std::string_view::npos;) {
    out.append(text.substr(0, quote + 1));
    const bool doubled = quote + 1 < text.size() && text[quote + 1] == kQuote;
    text.remove_prefix(quote + (doubled ? 2 : 1));
  }
  out.append(text);
  return out;
}

// The first field of an already trimmed line and whatever follows its
// separator (empty when there is none).
std::string_view FirstField(std::string_view line, std::string_view* rest) {
  int separator = FindFieldSeparator(line);
  if (separator == 0) {
    *rest = {};
    return line;
  }
  const auto at = static_cast<std::size_t>(separator - 1);
  *rest = line.substr(at + 1);
  return line.substr(0, at);
}

}  // namespace

int FindFieldSeparator(std::string_view line) {
  if (line.empty()) return 0;
  if (line[0] != kQuote) {
    auto comma = line.find(',');
    return comma == std::string_view::npos ? 0 : static_cast<int>(comma) + 1;
  }
  std::size_t quote = 0;  // 0-based index of a quote that may close the field, 0 for none
  for (std::size_t i = 1; i < line.size(); ++i) {
    const char c = line[i];
    if (quote == 0) {
      if (c == kQuote) quote = i;
    } else if (c == ',') {
      return static_cast<int>(i) + 1;
    } else if (c == kQuote && i == quote + 1) {
      quote = 0;
    }
  }
  return 0;
}

// Views until the end: every record of every list read comes through here,
// and only the finished field needs a string of its own.
std::string ReadWordListField(std::string_view text) {
  std::string_view field = TrimmedView(text);
  if (!field.empty() && field.front() == kQuote) {
    field.remove_prefix(1);
    if (!field.empty() && field.back() == kQuote) field.remove_suffix(1);
    field = TrimmedView(field);
  }
  return CollapseDoubledQuotes(field);
}

WordEntry ReadWordListRecord(std::string_view line) {
  std::string_view rest;
  WordEntry entry;
  entry.word = ReadWordListField(FirstField(TrimmedView(line), &rest));
  if (rest.empty()) return entry;
  entry.clue = ReadWordListField(FirstField(TrimmedView(rest), &rest));
  return entry;
}

std::string FormatWordListField(std::string_view text) {
  // Doubling quotes adds none of these characters, so the text shows it.
  const bool quoted = text.find_first_of("\" ,") != std::string_view::npos;
  std::string field;
  field.reserve(text.size() + 4);
  if (quoted) field.push_back(kQuote);
  // Copied a run at a time, each quote doubled.
  for (std::size_t quote; (quote = text.find(kQuote)) != std::string_view::npos;) {
    field.append(text.substr(0, quote + 1)).push_back(kQuote);
    text.remove_prefix(quote + 1);
  }
  field.append(text);
  if (quoted) field.push_back(kQuote);
  return field;
}

std::string FormatWordListRecord(std::string_view first, std::string_view second) {
  std::string record = FormatWordListField(first);
  if (!second.empty()) record.append(",").append(FormatWordListField(second));
  // An empty line reads as the topic "Topic"; a quoted empty field reads as "".
  return record.empty() ? "\"\"" : record;
}

}  // namespace lexivane
