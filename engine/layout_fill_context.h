#pragma once

#include <array>
#include <cstdint>

#include "engine/layout_letter_index.h"
#include "engine/layout_line_masks.h"
#include "engine/layout_scan_memo.h"
#include "engine/puzzle_grid.h"

// Everything one fill reads and writes. The fills the rest of the program
// sees work on the shared grids and tables; the search scores start cells on
// worker threads, each with tables of its own.
namespace lexivane::layout {

// Where a placed word went: its first cell and its direction.
struct PlacedWord {
  std::int16_t word = 0;
  std::int8_t col = 0;
  std::int8_t row = 0;
  bool down = false;
};

struct FillContext {
  FillContext(TPuzGrid& letters, TPuzGrid& starts, TPuzGrid& dirs, TPuzGrid& crossings,
              WordLengths& lengths, std::array<int, 37>& buffer, const WordLetterTable& words)
      : letter_grid(letters),
        start_grid(starts),
        dir_grid(dirs),
        cross_grid(crossings),
        word_len(lengths),
        letter_buf(buffer),
        word_letters(words) {}

  TPuzGrid& letter_grid;
  TPuzGrid& start_grid;
  TPuzGrid& dir_grid;
  TPuzGrid& cross_grid;
  WordLengths& word_len;
  std::array<int, 37>& letter_buf;
  const WordLetterTable& word_letters;

  int cols = 1;
  int rows = 1;
  int placed_count = 0;
  int cur_col = 0;
  int cur_row = 0;
  int cur_word = 0;
  int cur_len = 0;
  int cross_letter = 0;
  int placed_dir = 0;
  bool restart_scan = false;
  // Placements are recorded in PuzPlacedWords / PuzPlacedClues; only ever
  // set on the shared tables.
  bool final_build = false;

  // Words the fill tries (1..fill_words) and the placed count at which it
  // ends; the longest of them, as the fill began.
  int fill_words = 0;
  int fill_target = 0;
  int longest_word = kMaxWordLetters;

  // Only words of shortest_to_try..longest_to_try letters are tried at the
  // cell; any write lifts both limits, as the grid is no longer the one they
  // were found on.
  int shortest_to_try = 0;
  int longest_to_try = kMaxWordLetters;

  ScanMemo memo;
  // The grids as bits; a fill that finds them out of date reads them anew.
  LineMasks masks;
  bool masks_current = false;
  // The words of the fill still waiting to be placed.
  WordSet waiting{};
  // The letter index the scan uses: the search's, shared by all its test
  // fills, or one the fill builds for its own words.
  const LetterIndex* search_index = nullptr;
  const LetterIndex* index = nullptr;
  LetterIndex own_index;
  // The words placed since placed_count was 0, in the order placed, as far
  // as the table reaches.
  std::array<PlacedWord, kMaxWords> placed{};

  void TryEveryWord() {
    shortest_to_try = 0;
    longest_to_try = kMaxWordLetters;
  }
};

// Tables of a worker's own, and a fill context on them. The word letters
// stay the shared ones: the search loads them before its threads start and
// no fill writes them.
struct OwnFill {
  OwnFill() = default;
  OwnFill(const OwnFill&) = delete;
  OwnFill& operator=(const OwnFill&) = delete;

  TPuzGrid letter_grid{};
  TPuzGrid start_grid{};
  TPuzGrid dir_grid{};
  TPuzGrid cross_grid{};
  WordLengths word_len{};
  std::array<int, 37> letter_buf{};
  FillContext fill{letter_grid, start_grid, dir_grid, cross_grid, word_len, letter_buf,
                   PuzWordLetters};
};

// The fill context on the shared grids and tables. While a scope lives, the
// context holds the shared scalars (PuzPlacedCount, PuzCurCol, ...) and the
// grid size; at its end they are written back.
class SharedFill {
 public:
  SharedFill();
  ~SharedFill();
  SharedFill(const SharedFill&) = delete;
  SharedFill& operator=(const SharedFill&) = delete;

  FillContext& fill;
};

}  // namespace lexivane::layout
