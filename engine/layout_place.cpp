/*
 * Lays the current word across or down through the cell (cur_col, cur_row): Place tries the starts
 * that cover the cell in order, StartFits checks one while filling letter_buf, and Write copies
 * the buffer into the grids, keeping the bit masks and scan memo in step. Only a write that adds a
 * letter goes on to WordPlacedNote, which counts the word and drops it from the waiting set.
 */
#include <algorithm>

#include "data/globals.h"
#include "engine/layout.h"
#include "engine/layout_internal.h"
#include "engine/layout_line.h"

namespace lexivane {
namespace layout {
namespace {

// One placement routine for both directions.
template <bool kDown>
struct Placement : Line<kDown> {
  using L = Line<kDown>;

  static bool StartFits(FillContext& f, int start, int cross_at, int fixed) {
    const auto& letters = f.word_letters[f.cur_word];
    // The word's letter on the crossing cell is cross_at - start + 1: start 3, crossing 5 gives
    // letter 3. An empty crossing cell takes any letter.
    if (f.cross_letter != kCellEmpty && letters[cross_at - start + 1] != f.cross_letter) {
      return false;
    }
    // No letter may touch either end, or the word would run on into another.
    if (!L::EndFree(f, start - 1, fixed) || !L::EndFree(f, start + f.cur_len, fixed)) {
      return false;
    }
    for (int k = 1; k <= f.cur_len; ++k) {
      const int along = start + k - 1;
      if (L::SideBlocked(f, along, fixed)) return false;
      const int cell = L::At(f.letter_grid, along, fixed);
      if (cell == kCellBlock) return false;
      if (cell != kCellEmpty && cell != letters[k]) return false;
      // Filled as each letter passes, so a fitting start leaves the whole word here; Write reads
      // it only after a start fits.
      f.letter_buf[k] = letters[k];
    }
    return true;
  }

  static void NoteCrossing(FillContext& f, int along, int fixed, int cross) {
    f.memo.NoteCrossing(kDown ? fixed : along, kDown ? along : fixed, cross);
  }

  static void SetLetter(FillContext& f, int along, int fixed, int letter) {
    L::At(f.letter_grid, along, fixed) = letter;
    f.masks.Set(kDown ? fixed : along, kDown ? along : fixed, letter,
                L::At(f.dir_grid, along, fixed));
  }

  // Writes the word; tells whether any of its letters was new.
  static bool Write(FillContext& f, int start, int fixed) {
    const int len = f.cur_len;
    // Both end cells become blocks, which StartFits refuses inside a word, so no later word along
    // this line can extend this one.
    SetLetter(f, start - 1, fixed, kCellBlock);
    SetLetter(f, start + len, fixed, kCellBlock);
    bool any_new = false;
    for (int k = 1; k <= len; ++k) {
      const int along = start + k - 1;
      std::int32_t& letter = L::At(f.letter_grid, along, fixed);
      if (letter != f.letter_buf[k]) any_new = true;
      letter = f.letter_buf[k];
      std::int32_t& dir = L::At(f.dir_grid, along, fixed);
      std::int32_t& cross = L::At(f.cross_grid, along, fixed);
      // A cell only this direction holds may still be crossed, so cross names the other direction;
      // a cell already in a crossing word becomes kDirBoth and takes no further crossing.
      if (dir != L::kOtherDir) {
        dir = L::kOwnDir;
        cross = L::kOtherDir;
      } else {
        dir = kDirBoth;
        cross = 0;
      }
      NoteCrossing(f, along, fixed, cross);
      f.masks.Set(kDown ? fixed : along, kDown ? along : fixed, letter, dir);
      if (k >= 2 && k <= len - 1) {
        L::At(f.cross_grid, along, fixed - 1) = 0;
        L::At(f.cross_grid, along, fixed + 1) = 0;
        NoteCrossing(f, along, fixed - 1, 0);
        NoteCrossing(f, along, fixed + 1, 0);
      }
    }
    L::At(f.start_grid, start, fixed) = kCellBlock;
    f.memo.NoteLineWritten(kDown, fixed, start - 1, start + len);
    f.TryEveryWord();
    return any_new;
  }

  static void NotePlacedAt(FillContext& f, int start, int fixed) {
    // Entry placed_count is written before WordPlacedNote increments it, so the first placement
    // fills entry 0.
    if (f.placed_count < 0 || f.placed_count >= kMaxWords) return;
    f.placed[static_cast<std::size_t>(f.placed_count)] = {
        static_cast<std::int16_t>(f.cur_word), static_cast<std::int8_t>(kDown ? fixed : start),
        static_cast<std::int8_t>(kDown ? start : fixed), kDown};
  }

  static bool Place(FillContext& f) {
    const int len = f.cur_len;
    const int limit = L::Limit(f);
    if (len < 2 || len > kMaxWordLetters || len > limit) return false;
    const int cross_at = kDown ? f.cur_row : f.cur_col;
    const int fixed = kDown ? f.cur_col : f.cur_row;
    // A crossing cell outside the puzzle can only come from a bad start cell.
    if (cross_at < 1 || cross_at > limit || fixed < 1 || fixed > L::FixedLimit(f)) {
      return false;
    }
    f.cross_letter = L::At(f.letter_grid, cross_at, fixed);
    // first and last bound the starts that put a letter on the crossing cell and stay within
    // 1..limit: limit 15, crossing 3, length 5 gives starts 1 to 3.
    const int first = std::max(1, cross_at - len + 1);
    const int last = std::min(limit, cross_at + len - 1) - len + 1;
    for (int start = first; start <= last; ++start) {
      if (!StartFits(f, start, cross_at, fixed)) continue;
      // A word already there letter for letter keeps its marks but does not
      // count as placed.
      if (Write(f, start, fixed)) {
        NotePlacedAt(f, start, fixed);
        WordPlacedNote(f);
        if (kDown) f.placed_dir = 2;
      }
      // The first fitting start wins and ends the search, true even when nothing counted as
      // placed; placed_dir ends as 1 across, 2 down.
      return true;
    }
    return false;
  }
};

}  // namespace

bool PlaceAcrossFits(FillContext& f) { return Placement<false>::Place(f); }
bool PlaceDownFits(FillContext& f) { return Placement<true>::Place(f); }

void WordPlacedNote(FillContext& f) {
  const int word = f.cur_word;
  ++f.placed_count;
  // CellFit::Fits rejects lengths below 2, so a zero length keeps the placed word from being tried
  // there.
  f.word_len[word] = 0;
  if (word >= 0 && word <= kMaxWords) f.waiting[word / 64] &= ~(std::uint64_t{1} << (word % 64));
  f.placed_dir = 1;
  if (f.final_build) {
    PuzPlacedWords.push_back(ActWordList.at(word));
    PuzPlacedClues.push_back(ActClueList.at(word));
  }
}

}  // namespace layout

// The shared scalars are loaded for the call and written back when shared goes out of scope.
void PuzPlaceAcross() {
  layout::SharedFill shared;
  layout::PlaceAcrossFits(shared.fill);
}

void PuzPlaceDown() {
  layout::SharedFill shared;
  layout::PlaceDownFits(shared.fill);
}

void PuzWordPlacedNote() {
  layout::SharedFill shared;
  layout::WordPlacedNote(shared.fill);
}

}  // namespace lexivane
