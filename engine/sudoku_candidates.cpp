/*
 * Reads the 81-character puzzle into a digit table. Then it fills SudCandidates with each given
 * digit or, for an empty cell, the digits its row, column and 3 x 3 block leave free. The givens
 * also go into PuzStartGrid.
 */
#include "engine/sudoku_candidates.h"

#include "data/globals.h"
#include "engine/puzzle_grid.h"

namespace lexivane {

SudCandidateTable SudCandidates;

namespace {

using DigitTable = std::array<std::array<int, 10>, 10>;

DigitTable ReadDigits(const std::string& puzzle) {
  DigitTable digits{};
  for (int g = 1; g <= 9; ++g) {
    for (int p = 1; p <= 9; ++p) {
      // The string is read row by row: group 2, position 1 gives index 9, the tenth character.
      const std::size_t index = static_cast<std::size_t>(9 * (g - 1) + p - 1);
      const char c = index < puzzle.size() ? puzzle[index] : '0';
      digits[g][p] = (c >= '1' && c <= '9') ? c - '0' : 0;
    }
  }
  return digits;
}

// The digits left for an empty cell once its group, its position across
// the groups and its 3 x 3 block have taken theirs.
std::string CandidatesOf(const DigitTable& digits, int g, int p) {
  std::array<bool, 10> taken{};
  // g0 and p0 are where the cell's block starts: g 5 gives 5 - (4 % 3) = 4, and g 7 gives 7.
  const int g0 = g - (g - 1) % 3;
  const int p0 = p - (p - 1) % 3;
  for (int k = 1; k <= 9; ++k) {
    // Empty cells, this one included, mark slot 0, which the loop below never reads, so zeros need
    // no test.
    taken[digits[g][k]] = true;
    taken[digits[k][p]] = true;
  }
  for (int bg = g0; bg < g0 + 3; ++bg) {
    for (int bp = p0; bp < p0 + 3; ++bp) taken[digits[bg][bp]] = true;
  }
  std::string left;
  for (int d = 1; d <= 9; ++d) {
    if (!taken[d]) left += static_cast<char>('0' + d);
  }
  return left;
}

}  // namespace

void ComputeSudokuCandidates() {
  const DigitTable digits = ReadDigits(ActWordList.at(0));
  for (int g = 1; g <= 9; ++g) {
    for (int p = 1; p <= 9; ++p) {
      const int given = digits[g][p];
      PuzStartGrid[g][p] = given;
      SudCandidates[g][p] = given != 0 ? std::string(1, static_cast<char>('0' + given))
                                       : CandidatesOf(digits, g, p);
    }
  }
}

}  // namespace lexivane
