#include "data/wordlist_wl.h"

#include "data/globals.h"
#include "data/wordlist_entries.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/messages.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>

namespace lexivane {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the lines of a ".WL" file; every kind of damage raises an AppError
// naming the file, so the callers decide how a corrupt file is reported.
class WLFileReader {
 public:
  WLFileReader(const std::string& path, const std::string& bytes)
      : path_(path), lines_(SplitLines(bytes)) {}

  // The count: blanks and line ends before it are skipped, the rest of its
  // line is ignored. No count at all reads as 0.
  int ReadCount() {
    while (next_ < lines_.size()) {
      const std::string& line = lines_[next_++];
      auto start = std::find_if_not(line.begin(), line.end(), IsBlank);
      if (start == line.end()) continue;
      auto end = std::find_if(start, line.end(), IsBlank);
      return ParseCount(std::string_view(&*start, static_cast<std::size_t>(end - start)));
    }
    return 0;
  }

  // The next line; past the end of the file an empty text.
  std::string ReadLine() { return next_ < lines_.size() ? lines_[next_++] : std::string(); }

  WordEntries ReadEntries(int count) {
    WordEntries entries;
    for (int i = 1; i <= count; ++i) {
      if (next_ >= lines_.size()) Fail("it ends before entry " + std::to_string(i));
      const std::string& line = lines_[next_++];
      if (line.empty()) Fail("entry " + std::to_string(i) + " is an empty line");
      entries.push_back(ReadEntryLine(line));
    }
    return entries;
  }

  [[noreturn]] void Fail(const std::string& why) const {
    throw AppError("Corrupt word list file \"" + path_ + "\": " + why);
  }

 private:
  // One sign at most, then decimal digits only.
  int ParseCount(std::string_view token) const {
    const bool has_sign = !token.empty() && (token.front() == '+' || token.front() == '-');
    const std::string_view digits = token.substr(has_sign ? 1 : 0);
    // from_chars takes a minus sign but no plus sign.
    const std::string_view number = token.front() == '-' ? token : digits;
    int value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (digits.empty() || !IsDigit(digits.front()) || error != std::errc() ||
        end != number.data() + number.size())
      Fail("its count \"" + std::string(token.substr(0, 40)) + "\" is not a number of entries");
    return value;
  }

  // "word""clue": the word runs to the first quote, the pair's second
  // quote is skipped, and the clue runs to the next quote.
  static WordEntry ReadEntryLine(std::string_view line) {
    std::string_view text = line.substr(1);
    auto quote = text.find('"');
    WordEntry entry;
    if (quote != std::string_view::npos) entry.word = std::string(text.substr(0, quote));
    const std::size_t skip = quote == std::string_view::npos ? 1 : quote + 2;
    text = text.substr(std::min(skip, text.size()));
    if (text.size() == 1) return entry;  // only the closing quote is left
    auto end = text.find('"');
    if (end != std::string_view::npos) entry.clue = std::string(text.substr(0, end));
    return entry;
  }

  std::string path_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

std::string TopicFromLine(std::string topic) {
  if (!topic.empty() && topic.back() == '"') topic.pop_back();
  if (!topic.empty() && topic.front() == '"') topic.erase(0, 1);
  return topic;
}

void ReadWordListWLUnguarded(const std::string& path) {
  auto bytes = ReadWordListFileIfPresent(path);
  if (!bytes) return;
  WLFileReader reader(path, *bytes);
  const int count = reader.ReadCount();
  WLTopic = TopicFromLine(reader.ReadLine());
  if (count <= 0) {  // a negative count must not become the word count
    WLModified = 0;
    return;
  }
  WLWordCount = count;
  StartWithPlaceholder(WLWordList, WLClueList);
  for (const auto& entry : reader.ReadEntries(count)) {
    WLWordList.push_back(entry.word);
    WLClueList.push_back(entry.clue);
  }
  WLModified = 0;
}

// The entries of another list for the merge and the add loader: nothing
// when the file does not exist or its count is below 1.
WordEntries ReadOtherListEntries(const std::string& path) {
  auto bytes = ReadWordListFileIfPresent(path);
  if (!bytes) return {};
  WLFileReader reader(path, *bytes);
  const int count = reader.ReadCount();
  reader.ReadLine();
  if (count < 1) return {};
  return reader.ReadEntries(count);
}

}  // namespace

void ReadWordListWL() {
  ClearListsBeforeReading();
  try {
    ReadWordListWLUnguarded(WLDrive + WLName1 + ".WL");
  } catch (const std::exception&) {
    ClearListsBeforeReading();
    StartWithPlaceholder(WLWordList, WLClueList);
    ShowMessage("Error - Corrupt Word List File");
  }
}

void WriteWordListWL() {
  if (WLName1.empty() || WLWordList.size() < 2) return;
  WLWordCount = static_cast<int>(WLWordList.size()) - 1;
  const std::string count = std::to_string(WLWordCount);
  std::vector<std::string> lines{" " + count, "\"" + WLTopic + "\""};
  for (std::size_t i = 1; i < WLWordList.size(); ++i)
    lines.push_back("\"" + WLWordList[i] + "\"\"" + WLClueList.at(i) + "\"");
  WriteFileAtomically(WordListPathForWriting(WLDrive + WLName1 + ".WL"), JoinLinesCrLf(lines));
  WLModified = 0;
}

WLFormatLosses WhatWLFormatLoses() {
  WLFormatLosses losses;
  const int entries = static_cast<int>(WLWordList.size()) - 1;
  for (int i = 1; i <= entries; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (WLWordList[at].find('"') == std::string::npos &&
        WLClueList.at(at).find('"') == std::string::npos)
      continue;
    if (losses.quotedEntries++ == 0) losses.firstQuotedEntry = i;
  }
  losses.extraInfo = !WLTopicInfo.empty();
  return losses;
}

void MergeWordListWL() { MergeIntoWordList(ReadOtherListEntries(WLDrive + MergeName + ".wl")); }

void AddWordListToPuzzleWL() {
  SetWordsToAdd(ReadOtherListEntries(AddListDir + AddListName + WordListExt));
}

}  // namespace lexivane
