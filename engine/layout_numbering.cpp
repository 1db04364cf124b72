#include <algorithm>
#include <string>

#include "data/globals.h"
#include "engine/layout.h"
#include "engine/layout_internal.h"

namespace lexivane {
namespace {

// The letters from the start cell on, in one direction, while the cells
// belong to a word.
template <bool kDown>
std::string ReadWordAt(int x, int y) {
  std::string text;
  const int limit = kDown ? LayoutRows() : LayoutCols();
  for (int along = kDown ? y : x; along <= limit; ++along) {
    const int cx = kDown ? x : along;
    const int cy = kDown ? along : y;
    if (PuzDirGrid[cx][cy] == 0) break;
    text.push_back(static_cast<char>(PuzLetterGrid[cx][cy]));
  }
  return text;
}

// The first placed word with this text that has no entry yet, 0 for none.
// Matching by text gives two copies of one word their entries in list order.
int UnnumberedPlacedWord(const std::string& text) {
  const int placed = std::min({PuzPlacedCount, kMaxWords,
                               static_cast<int>(PuzPlacedWords.size()) - 1});
  for (int i = 1; i <= placed; ++i) {
    if (PuzWordNumbered[i] == 0 && PuzPlacedWords[i] == text) return i;
  }
  return 0;
}

template <bool kDown>
void NoteWord(int& count, std::array<int, kMaxWords + 1>& numbers,
              std::array<int, kMaxWords + 1>& words) {
  const std::string text = ReadWordAt<kDown>(PuzCurCol, PuzCurRow);
  if (text.empty() || PuzPlacedCount < 1 || count >= kMaxWords) return;
  const int word = UnnumberedPlacedWord(text);
  if (word == 0) return;
  ++count;
  numbers[count] = PuzClueNumber;
  words[count] = word;
  PuzWordNumbered[word] = 1;
}

}  // namespace

void PuzNoteAcrossWord() {
  NoteWord<false>(PuzAcrossCount, PuzAcrossNum, PuzAcrossWord);
}

void PuzNoteDownWord() {
  NoteWord<true>(PuzDownCount, PuzDownNum, PuzDownWord);
}

void PuzNumberWords() {
  if (!layout::LayoutShown()) return;
  PuzClueNumber = 0;
  PuzAcrossCount = 0;
  PuzDownCount = 0;
  PuzWordNumbered.fill(0);
  const int cols = LayoutCols();
  const int rows = LayoutRows();
  for (int y = 1; y <= rows; ++y) {
    for (int x = 1; x <= cols; ++x) {
      if (PuzStartGrid[x][y] != kCellBlock) continue;
      ++PuzClueNumber;
      PuzCurCol = x;
      PuzCurRow = y;
      const int dir = PuzDirGrid[x][y];
      if ((dir == kDirAcross || dir == kDirBoth) && PuzDirGrid[x - 1][y] == 0) {
        PuzNoteAcrossWord();
      }
      if ((dir == kDirDown || dir == kDirBoth) && PuzDirGrid[x][y - 1] == 0) {
        PuzNoteDownWord();
      }
    }
  }
}

}  // namespace lexivane
