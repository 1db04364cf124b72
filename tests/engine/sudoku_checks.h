#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/random.h"

namespace lexivane::test {

// True when the 81 characters, read row by row, form a solved sudoku: every
// row, column and 3 x 3 box holds the digits 1 to 9 once.
inline bool IsSolvedSudoku(const std::string& grid) {
  if (grid.size() != 81) return false;
  auto complete = [&](const std::function<int(int)>& index) {
    std::set<char> seen;
    for (int k = 0; k < 9; ++k) seen.insert(grid[static_cast<std::size_t>(index(k))]);
    return seen == std::set<char>{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  };
  for (int i = 0; i < 9; ++i) {
    const int boxRow = (i / 3) * 3;
    const int boxCol = (i % 3) * 3;
    if (!complete([&](int k) { return i * 9 + k; })) return false;
    if (!complete([&](int k) { return k * 9 + i; })) return false;
    if (!complete([&](int k) { return (boxRow + k / 3) * 9 + boxCol + k % 3; })) return false;
  }
  return true;
}

// True when every given cell of the puzzle holds the solution's digit.
inline bool AgreesWithSolution(const std::string& puzzle, const std::string& solution) {
  if (puzzle.size() != solution.size()) return false;
  for (std::size_t i = 0; i < puzzle.size(); ++i) {
    if (puzzle[i] != '0' && puzzle[i] != solution[i]) return false;
  }
  return true;
}

inline int EmptyCells(const std::string& puzzle) {
  return static_cast<int>(std::count(puzzle.begin(), puzzle.end(), '0'));
}

// Puts a scripted series of draws in place of the random generator for the
// life of the object; once the script runs out every draw gives 0.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::vector<int> draws) : draws_(std::move(draws)) {
    SetRandomSource([this](int n) {
      const int value = next_ < draws_.size() ? draws_[next_++] : 0;
      if (value < n) return value;
      ADD_FAILURE() << "scripted draw " << value << " is out of 0.." << n - 1;
      return n - 1;
    });
  }
  ~ScriptedDraws() { SetRandomSource({}); }
  ScriptedDraws(const ScriptedDraws&) = delete;
  ScriptedDraws& operator=(const ScriptedDraws&) = delete;

 private:
  std::vector<int> draws_;
  std::size_t next_ = 0;
};

}  // namespace lexivane::test
