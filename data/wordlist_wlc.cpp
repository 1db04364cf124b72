#include "data/wordlist_wlc.h"

#include "data/globals.h"
#include "data/wordlist_entries.h"
#include "platform/file_io.h"
#include "platform/text.h"

#include <filesystem>

namespace lexivane {
namespace {

// The entry records of another list, its topic record dropped; empty lines
// are no entries here.
WordEntries ReadOtherListEntries(const std::string& path) {
  WordEntries entries;
  auto bytes = ReadWordListFileIfPresent(path);
  if (!bytes) return entries;
  bool topic_record = true;
  for (const auto& line : SplitLineViews(*bytes)) {
    if (line.empty()) continue;
    if (topic_record) {
      topic_record = false;
      continue;
    }
    entries.push_back(ReadWordListRecord(line));
  }
  return entries;
}

void AppendEntry(WordEntry entry) {
  WLWordList.push_back(std::move(entry.word));
  WLClueList.push_back(std::move(entry.clue));
}

}  // namespace

void ReadWordListWLC() {
  ClearListsBeforeReading();
  auto bytes = ReadWordListFileIfPresent(WLDrive + WLName1 + WordListExt);
  if (!bytes) return;
  for (const auto& line : SplitLineViews(*bytes))
    AppendEntry(line.empty() ? WordEntry{"Topic", ""} : ReadWordListRecord(line));
  WLModified = 0;
  if (WLWordList.empty()) return;
  WLTopic = WLWordList[0];
  WLTopicInfo = WLClueList[0];
  WLWordList[0].clear();
  WLClueList[0].clear();
  WLWordCount = static_cast<int>(WLWordList.size()) - 1;
}

void WriteWordListWLC() {
  if (WLName1.empty() || WLWordList.size() < 2) return;
  WLWordCount = static_cast<int>(WLWordList.size()) - 1;
  if (WLTopic.empty()) WLTopic = "Topic";
  std::vector<std::string> lines{FormatWordListRecord(WLTopic, WLTopicInfo)};
  for (std::size_t i = 1; i < WLWordList.size(); ++i)
    lines.push_back(FormatWordListRecord(WLWordList[i], WLClueList.at(i)));
  WriteFileAtomically(WordListPathForWriting(WLDrive + WLName1 + WordListExt),
                      JoinLinesCrLf(lines));
  WLModified = 0;
}

void ImportWordList() {
  ClearListsBeforeReading();
  StartWithPlaceholder(WLWordList, WLClueList);
  WLName1 = RemoveFileExt(std::filesystem::path(MergeName).filename().string());
  WordListExt.clear();
  auto bytes = ReadWordListFileIfPresent(MergeName);
  if (bytes) {
    for (const auto& line : SplitLineViews(*bytes)) AppendEntry(ReadWordListRecord(line));
    WLModified = 0;
  }
  WLWordCount = static_cast<int>(WLWordList.size()) - 1;
}

// The merge leaves WLModified alone: marking the grown list unchanged would
// let earlier unsaved edits and the merged words go without a save question.
void MergeWordListWLC() {
  MergeIntoWordList(ReadOtherListEntries(WLDrive + MergeName + ".wlc"));
}

// Loading the words to add does not touch the loaded list, so its change
// code stays as it is.
void AddWordListToPuzzleWLC() {
  SetWordsToAdd(ReadOtherListEntries(AddListDir + AddListName + WordListExt));
}

}  // namespace lexivane
