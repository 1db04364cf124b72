#pragma once

namespace lexivane {

constexpr int kSudLevelCount = 4;  // 1 Easy, 2 Medium, 3 Hard, 4 Very Hard
constexpr int kSudBankSize = 10;   // puzzles per level

// One stored puzzle, 81 characters row by row with "0" for an empty cell,
// and its solution.
struct SudBankEntry {
  const char* puzzle;
  const char* solution;
};

// The stored entry of a level (1..4) and number (1..10); anything outside
// those ranges raises std::out_of_range.
const SudBankEntry& SudBankEntryAt(int level, int number);

}  // namespace lexivane
