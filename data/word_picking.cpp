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

const StartStateReset kResetWordPicking([] { ResetToZero(ActMinWords, ActLeftOutWords); });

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

std::vector<int> EntriesToPick(int n) {
  if (n < kMaxActivityWords) {
    std::vector<int> all(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) all[static_cast<std::size_t>(i)] = i + 1;
    return all;
  }
  return DrawDistinctEntries(n, kMaxActivityWords);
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
  StartWithPlaceholder(PickWordList, PickClueList);
  for (int entry : EntriesToPick(static_cast<int>(WLWordList.size()) - 1)) {
    const auto i = static_cast<std::size_t>(entry);
    if (WLWordList.at(i).empty()) continue;
    PickWordList.push_back(WLWordList[i]);
    PickClueList.push_back(WLClueList.at(i));
    ++ActWordCount;
  }
  if (ActWordCount == 0) {
    ActError = 3;
    return;
  }
  if (!IsWordActivity(CurActivity)) return;
  StringList words(1), clues(1);
  for (std::size_t i = 1; i < PickWordList.size(); ++i) {
    if (!FitsPuzzleGrid(PickWordList[i])) {
      ActLeftOutWords.push_back(PickWordList[i]);
      continue;
    }
    words.push_back(NormalisePuzzleWord(PickWordList[i]));
    clues.push_back(PickClueList.at(i));
  }
  PickWordList = std::move(words);
  PickClueList = std::move(clues);
  ActWordCount = static_cast<int>(PickWordList.size()) - 1;
  ActMinWords = 2;
  if (ActWordCount < ActMinWords) ActError = 4;
  // Checked after the count, so a short list that also lacks a clue ends with 5.
  if (MissingClues == 0 &&
      std::any_of(PickClueList.begin() + 1, PickClueList.end(),
                  [](const std::string& clue) { return clue.empty(); }))
    ActError = 5;
}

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
