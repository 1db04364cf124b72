/*
 * Recases or reorders the entries of a word list and leaves item 0, the placeholder, first. Both
 * sorts share one stable sort over indices, so each word moves together with the clue at the same
 * index.
 */
#include "mainwindow/wordlist/word_list_manipulation.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/cp1252.h"

namespace lexivane {
namespace {

// Reorders entries 1..N of both lists by a stable sort of their words.
template <typename Before>
void StableSortEntries(StringList& words, StringList& clues, Before before) {
  // With fewer than three items there is at most one entry after the placeholder, so there is
  // nothing to reorder.
  if (words.size() < 3) return;
  std::vector<std::size_t> order(words.size() - 1);
  // Holds the indices 1..size-1; for five items, order starts as {1,2,3,4}.
  std::iota(order.begin(), order.end(), std::size_t{1});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return before(words[a], words[b]); });
  // clues.at throws std::out_of_range if clues holds fewer items than words.
  StringList sortedWords{words[0]}, sortedClues{clues.at(0)};
  for (std::size_t i : order) {
    sortedWords.push_back(words[i]);
    sortedClues.push_back(clues.at(i));
  }
  words = std::move(sortedWords);
  clues = std::move(sortedClues);
}

}  // namespace

void ChangeCaseOfEntries(StringList& list, bool upper) {
  for (std::size_t i = 1; i < list.size(); ++i)
    list[i] = upper ? Cp1252UpperCase(list[i]) : Cp1252LowerCase(list[i]);
}

void SortEntriesByWordLength(StringList& words, StringList& clues) {
  StableSortEntries(words, clues,
                    [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

void AlphabetizeEntries(StringList& words, StringList& clues) {
  StableSortEntries(words, clues, [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
          // Compared as unsigned bytes so that Windows-1252 letters above 127 sort after ASCII,
          // rather than before it as negative chars would.
          return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
  });
}

}  // namespace lexivane
