#include "data/word_picking.h"

#include "data/globals.h"
#include "data/random.h"
#include "data/settings.h"
#include "data/wordlist_entries.h"
#include "platform/cp1252.h"
#include "platform/start_state.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace lexivane {

int ActMinWords = 0;
StringList ActLeftOutWords;

namespace {

// Sorted: New turns the list round, which changes their order but not them.
StringList LeftOutWordsLastBuilt;

const StartStateReset kResetWordPicking(
    [] { ResetToZero(ActMinWords, ActLeftOutWords, LeftOutWordsLastBuilt); });

bool IsWordActivity(int activity) {
  return activity >= kActKrissKrossClues && activity <= kActCrossword;
}

// `wanted` different numbers from 1..n in the order drawn; a repeat is
// drawn again.
std::vector<int> DrawDistinctEntries(int n, int wanted) {
  std::vector<int> drawn;
  std::unordered_set<int> seen;
  while (static_cast<int>(drawn.size()) < wanted) {
    int entry = Random(n) + 1;
    if (seen.insert(entry).second) drawn.push_back(entry);
  }
  return drawn;
}

// All of `entries` in their order while they are fewer than a puzzle's
// most, else that many of them drawn.
std::vector<int> EntriesToPick(const std::vector<int>& entries) {
  const int n = static_cast<int>(entries.size());
  if (n < kMaxActivityWords) return entries;
  std::vector<int> drawn;
  for (int k : DrawDistinctEntries(n, kMaxActivityWords))
    drawn.push_back(entries[static_cast<std::size_t>(k - 1)]);
  return drawn;
}

}  // namespace

bool FitsPuzzleGrid(const std::string& word) { return word.find('#') == std::string::npos; }

std::string NormalisePuzzleWord(const std::string& word) {
  return Cp1252UpperCase(RemoveSpaces(word));
}

void PrepareActivityWords() {
  for (StringList* list : {&PickWordList, &PickClueList, &ActWordList, &ActClueList})
    list->clear();
  ActWordCount = 0;
  ActLeftOutWords.clear();
  if (WLWordList.empty()) {
    ActError = 3;
    return;
  }
  const bool puzzle = IsWordActivity(CurActivity);
  // Left out before the pick, so that it takes its full number of words.
  std::vector<int> entries;
  for (int i = 1; i < static_cast<int>(WLWordList.size()); ++i) {
    const std::string& word = WLWordList[static_cast<std::size_t>(i)];
    if (puzzle && !FitsPuzzleGrid(word))
      ActLeftOutWords.push_back(word);
    else
      entries.push_back(i);
  }
  StartWithPlaceholder(PickWordList, PickClueList);
  for (int entry : EntriesToPick(entries)) {
    const auto i = static_cast<std::size_t>(entry);
    if (WLWordList.at(i).empty()) continue;
    PickWordList.push_back(puzzle ? NormalisePuzzleWord(WLWordList[i]) : WLWordList[i]);
    PickClueList.push_back(WLClueList.at(i));
    ++ActWordCount;
  }
  // A list of left-out words only has too few words, not none.
  if (ActWordCount == 0 && ActLeftOutWords.empty()) {
    ActError = 3;
    return;
  }
  if (!puzzle) return;
  ActMinWords = 2;
  if (ActWordCount < ActMinWords) ActError = 4;
  // Checked after the count, so a short list that also lacks a clue ends with 5.
  if (MissingClues == 0 &&
      std::any_of(PickClueList.begin() + 1, PickClueList.end(),
                  [](const std::string& clue) { return clue.empty(); }))
    ActError = 5;
}

bool LeftOutWordsChanged() {
  StringList words = ActLeftOutWords;
  std::sort(words.begin(), words.end());
  if (words == LeftOutWordsLastBuilt) return false;
  LeftOutWordsLastBuilt = std::move(words);
  return true;
}

void ForgetLeftOutWords() { LeftOutWordsLastBuilt.clear(); }

void ShuffleActivityWords() {
  StartWithPlaceholder(ActWordList, ActClueList);
  const int m = std::max(static_cast<int>(PickWordList.size()) - 1, 0);
  for (int entry : DrawDistinctEntries(m, m)) {
    const auto i = static_cast<std::size_t>(entry);
    ActWordList.push_back(PickWordList[i]);
    ActClueList.push_back(PickClueList.at(i));
  }
}

void RotateWordLists() {
  if (WLWordList.size() < 2) return;
  for (StringList* list :
       {&WLWordList, &WLClueList, &PickWordList, &PickClueList, &ActWordList, &ActClueList}) {
    if (list->size() >= 2) std::rotate(list->begin() + 1, list->begin() + 2, list->end());
  }
}

}  // namespace lexivane
