#include <algorithm>
#include <string>
#include <utility>

#include "data/globals.h"
#include "engine/layout.h"

namespace lexivane {
namespace {

constexpr std::size_t kMaxBlanks = 18;

std::string LengthNote(const std::string& word) {
  return " (" + std::to_string(word.size()) + ")";
}

// The bank line of one placed word; false for an activity without a bank.
bool BankLine(const std::string& word, const std::string& clue, std::string& line) {
  switch (CurActivity) {
    case kActKrissKrossClues:
      line = clue + LengthNote(word);
      return true;
    case kActKrissKrossFirstLetter:
      // As many marks as the word has letters (one more than it needs), at most 18.
      line = word.substr(0, 1) + std::string(std::min(word.size(), kMaxBlanks), '_') +
             LengthNote(word);
      return true;
    case kActKrissKrossWords:
      line = word;
      return true;
    default:
      return false;
  }
}

}  // namespace

void PuzMakeWordBank() {
  if (PuzPlacedCount < 2) return;
  ActAuxList.clear();
  ActAuxList.emplace_back();
  std::string line;
  for (std::size_t i = 1; i < PuzPlacedWords.size(); ++i) {
    if (BankLine(PuzPlacedWords[i], PuzPlacedClues.at(i), line)) {
      ActAuxList.push_back(line);
    }
  }
  // std::string compares by unsigned character codes, not by the locale.
  // The sort stays within the lines written, whatever the placed count says.
  const int last = std::min(PuzPlacedCount, static_cast<int>(ActAuxList.size()) - 1);
  for (int i = 1; i <= last - 1; ++i) {
    for (int j = i; j <= last; ++j) {
      if (ActAuxList[j] < ActAuxList[i]) std::swap(ActAuxList[i], ActAuxList[j]);
    }
  }
}

}  // namespace lexivane
