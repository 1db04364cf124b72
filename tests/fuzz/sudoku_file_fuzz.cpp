// Reads any bytes as a ".sud" file and works out the candidate digits of
// the puzzle it read; a page saved again reads back the same.
#include "data/globals.h"
#include "data/sudoku_file.h"
#include "engine/puzzle_grid.h"
#include "engine/sudoku_candidates.h"
#include "tests/fuzz/fuzz_support.h"

#include <algorithm>

namespace lexivane {
namespace {

// Groups and positions count from 1 and the puzzle line holds nine characters per group. Group 2,
// position 3 reads index 11. An index past the end, or any character outside '1'..'9', gives 0,
// meaning no given digit.
int DigitAt(const std::string& puzzle, int group, int position) {
  const std::size_t at = static_cast<std::size_t>((group - 1) * 9 + position - 1);
  return at < puzzle.size() && puzzle[at] >= '1' && puzzle[at] <= '9' ? puzzle[at] - '0' : 0;
}

// No digit given in the cell's group, position or block is a candidate.
bool SeenFrom(const std::string& puzzle, int group, int position, int digit) {
  // g0 and p0 round down to the first of each run of three. Group 5 gives 4 and position 9 gives
  // 7, so the block spans groups 4..6 and positions 7..9.
  const int g0 = group - (group - 1) % 3;
  const int p0 = position - (position - 1) % 3;
  for (int i = 1; i <= 9; ++i) {
    if (DigitAt(puzzle, group, i) == digit || DigitAt(puzzle, i, position) == digit) return true;
    // The loop counter i walks the nine block cells in rows of three: i = 5 gives g0+1, p0+1, the
    // middle cell.
    if (DigitAt(puzzle, g0 + (i - 1) / 3, p0 + (i - 1) % 3) == digit) return true;
  }
  return false;
}

void CheckCandidates(const std::string& puzzle) {
  for (int g = 1; g <= 9; ++g) {
    for (int p = 1; p <= 9; ++p) {
      const int given = DigitAt(puzzle, g, p);
      const std::string& candidates = SudCandidates[g][p];
      // The start grid must hold exactly the digits read from the file, with 0 where the puzzle
      // line has none or is too short.
      FUZZ_CHECK(PuzStartGrid[g][p] == given);
      if (given != 0) {
        // A given cell's candidates are that one digit alone, for example "7".
        FUZZ_CHECK(candidates == std::string(1, static_cast<char>('0' + given)));
        continue;
      }
      // Candidates of an open cell must be in ascending order, and a digit is listed exactly when
      // no given digit in its group, position or block matches it.
      FUZZ_CHECK(std::is_sorted(candidates.begin(), candidates.end()));
      for (int digit = 1; digit <= 9; ++digit) {
        const bool listed = candidates.find(static_cast<char>('0' + digit)) != std::string::npos;
        FUZZ_CHECK(listed == !SeenFrom(puzzle, g, p, digit));
      }
    }
  }
}

}  // namespace
}  // namespace lexivane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lexivane;
  const fuzz::RunScope run;
  SudFileName = fuzz::WriteInput("page.sud", data, size);
  ReadSudokuFile();
  FUZZ_CHECK(ActWordList == StringList{SudPuzzleLine});
  FUZZ_CHECK(ActAuxList == StringList{SudSecondLine});
  FUZZ_CHECK(ActClueList.empty());
  ComputeSudokuCandidates();
  CheckCandidates(SudPuzzleLine);

  // Copies are taken because the second ReadSudokuFile overwrites SudPuzzleLine and SudSecondLine.
  const std::string puzzle = SudPuzzleLine;
  const std::string mask = SudSecondLine;
  // Writing zero bytes creates or empties copy.sud and returns its path, so the save goes to a
  // fresh file rather than over page.sud.
  SudFileName = fuzz::WriteInput("copy.sud", nullptr, 0);
  WriteSudokuFile();
  ReadSudokuFile();
  FUZZ_CHECK(SudPuzzleLine == puzzle && SudSecondLine == mask);
  return 0;
}
