#include "data/wordlist_entries.h"

#include "data/globals.h"
#include "data/settings.h"
#include "data/word_picking.h"
#include "platform/file_io.h"

#include <unordered_set>

namespace lexivane {

std::optional<std::string> ReadWordListFileIfPresent(const std::string& path) {
  // The name as given is tried first, so the folder is only searched for a
  // file whose name differs in case when there is none of that name.
  if (auto bytes = ReadFileIfPresent(path)) return bytes;
  const std::string found = FindFileIgnoringCase(path);
  if (found == path) return std::nullopt;
  return ReadFileIfPresent(found);
}

std::string WordListPathForWriting(const std::string& path) { return FindFileIgnoringCase(path); }

void StartWithPlaceholder(StringList& words, StringList& clues) {
  words.assign(1, "");
  clues.assign(1, "");
}

void ClearListsBeforeReading() {
  ForgetLeftOutWords();
  WLWordCount = 0;
  ActWordCount = 0;
  for (StringList* list :
       {&WLWordList, &WLClueList, &PickWordList, &PickClueList, &ActWordList, &ActClueList})
    list->clear();
}

void MergeIntoWordList(const WordEntries& entries) {
  // Without its placeholder the first merged word would land in item 0 and
  // vanish from the list.
  if (WLWordList.empty()) {
    StartWithPlaceholder(WLWordList, WLClueList);
  }
  std::unordered_set<std::string> held(WLWordList.begin() + 1, WLWordList.end());
  for (const auto& entry : entries) {
    if (!held.insert(entry.word).second) continue;
    WLWordList.push_back(entry.word);
    WLClueList.push_back(entry.clue);
  }
  WLWordCount = static_cast<int>(WLWordList.size()) - 1;
}

void SetWordsToAdd(WordEntries entries) {
  ActLeftOutWords.clear();
  std::erase_if(entries, [](const WordEntry& entry) {
    if (FitsPuzzleGrid(entry.word)) return false;
    ActLeftOutWords.push_back(entry.word);
    return true;
  });
  bool clue_missing = false;
  for (auto& entry : entries) {
    entry.word = NormalisePuzzleWord(entry.word);
    if (entry.clue.empty()) clue_missing = true;
  }
  if (clue_missing && MissingClues == 0) ActError = 5;
  std::unordered_set<std::string> placed;
  if (PuzPlacedWords.size() > 1) placed.insert(PuzPlacedWords.begin() + 1, PuzPlacedWords.end());
  StartWithPlaceholder(ActWordList, ActClueList);
  for (const auto& entry : entries) {
    if (placed.count(entry.word) != 0) continue;
    ActWordList.push_back(entry.word);
    ActClueList.push_back(entry.clue);
  }
}

}  // namespace lexivane
