#include <algorithm>

#include "data/globals.h"
#include "engine/layout.h"
#include "engine/layout_internal.h"

namespace lexivane {
namespace {

// One placement routine for both directions: "along" runs with the word,
// "fixed" is the row of an across word or the column of a down word.
template <bool kDown>
struct Line {
  static constexpr int kOwnDir = kDown ? kDirDown : kDirAcross;
  static constexpr int kOtherDir = kDown ? kDirAcross : kDirDown;

  static std::int32_t& At(TPuzGrid& grid, int along, int fixed) {
    return kDown ? grid[fixed][along] : grid[along][fixed];
  }

  // A cell that is not already part of a crossing word alone may not have a
  // parallel word directly beside it.
  static bool SideBlocked(int along, int fixed) {
    if (At(PuzDirGrid, along, fixed) == kOtherDir) return false;
    return At(PuzDirGrid, along, fixed + 1) == kOwnDir ||
           At(PuzDirGrid, along, fixed - 1) == kOwnDir;
  }

  static bool CellOpen(int along, int fixed) {
    return At(PuzLetterGrid, along, fixed) != kCellBlock && !SideBlocked(along, fixed);
  }

  // Every start that fits lies in the run of open cells through the
  // crossing cell, so no longer word can fit there.
  static int OpenRun(int cross_at, int fixed) {
    if (!CellOpen(cross_at, fixed)) return 0;
    const int limit = kDown ? LayoutRows() : LayoutCols();
    int low = cross_at;
    while (low > 1 && CellOpen(low - 1, fixed)) --low;
    int high = cross_at;
    while (high < limit && CellOpen(high + 1, fixed)) ++high;
    return high - low + 1;
  }

  static bool EndFree(int along, int fixed) {
    const int cell = At(PuzLetterGrid, along, fixed);
    return cell == kCellEmpty || cell == kCellBlock;
  }

  static bool StartFits(int start, int cross_at, int fixed) {
    const auto& letters = PuzWordLetters[PuzCurWord];
    if (PuzCrossLetter != kCellEmpty &&
        letters[cross_at - start + 1] != PuzCrossLetter) {
      return false;
    }
    if (!EndFree(start - 1, fixed) || !EndFree(start + PuzCurLen, fixed)) {
      return false;
    }
    for (int k = 1; k <= PuzCurLen; ++k) {
      const int along = start + k - 1;
      if (SideBlocked(along, fixed)) return false;
      const int cell = At(PuzLetterGrid, along, fixed);
      if (cell == kCellBlock) return false;
      if (cell != kCellEmpty && cell != letters[k]) return false;
      PuzLetterBuf[k] = letters[k];
    }
    return true;
  }

  // Writes the word; tells whether any of its letters was new.
  static bool Write(int start, int fixed) {
    const int len = PuzCurLen;
    At(PuzLetterGrid, start - 1, fixed) = kCellBlock;
    At(PuzLetterGrid, start + len, fixed) = kCellBlock;
    bool any_new = false;
    for (int k = 1; k <= len; ++k) {
      const int along = start + k - 1;
      std::int32_t& letter = At(PuzLetterGrid, along, fixed);
      if (letter != PuzLetterBuf[k]) any_new = true;
      letter = PuzLetterBuf[k];
      std::int32_t& dir = At(PuzDirGrid, along, fixed);
      std::int32_t& cross = At(PuzCrossGrid, along, fixed);
      if (dir != kOtherDir) {
        dir = kOwnDir;
        cross = kOtherDir;
      } else {
        dir = kDirBoth;
        cross = 0;
      }
      if (k >= 2 && k <= len - 1) {
        At(PuzCrossGrid, along, fixed - 1) = 0;
        At(PuzCrossGrid, along, fixed + 1) = 0;
      }
    }
    At(PuzStartGrid, start, fixed) = kCellBlock;
    layout::NoteLineWritten(kDown, fixed, start - 1, start + len);
    return any_new;
  }

  static bool Place() {
    const int len = PuzCurLen;
    const int limit = kDown ? LayoutRows() : LayoutCols();
    const int fixed_limit = kDown ? LayoutCols() : LayoutRows();
    if (len < 2 || len > kMaxWordLetters || len > limit) return false;
    const int cross_at = kDown ? PuzCurRow : PuzCurCol;
    const int fixed = kDown ? PuzCurCol : PuzCurRow;
    // A crossing cell outside the puzzle can only come from a bad start cell.
    if (cross_at < 1 || cross_at > limit || fixed < 1 || fixed > fixed_limit) {
      return false;
    }
    PuzCrossLetter = At(PuzLetterGrid, cross_at, fixed);
    const int first = std::max(1, cross_at - len + 1);
    const int last = std::min(limit, cross_at + len - 1) - len + 1;
    for (int start = first; start <= last; ++start) {
      if (!StartFits(start, cross_at, fixed)) continue;
      // A word already there letter for letter keeps its marks but does not
      // count as placed.
      if (Write(start, fixed)) {
        PuzWordPlacedNote();
        if (kDown) PuzPlacedDir = 2;
      }
      return true;
    }
    return false;
  }
};

}  // namespace

namespace layout {
bool PlaceAcrossFits() { return Line<false>::Place(); }
bool PlaceDownFits() { return Line<true>::Place(); }
int OpenRunAcross(int x, int y) { return Line<false>::OpenRun(x, y); }
int OpenRunDown(int x, int y) { return Line<true>::OpenRun(y, x); }
}  // namespace layout

void PuzPlaceAcross() { layout::PlaceAcrossFits(); }

void PuzPlaceDown() { layout::PlaceDownFits(); }

void PuzWordPlacedNote() {
  const int word = PuzCurWord;
  ++PuzPlacedCount;
  PuzWordLen[word] = 0;
  PuzPlacedDir = 1;
  if (PuzFinalBuild == 1) {
    PuzPlacedWords.push_back(ActWordList.at(word));
    PuzPlacedClues.push_back(ActClueList.at(word));
  }
}

}  // namespace lexivane
