#include "engine/sudoku_maker.h"

#include "data/globals.h"
#include "data/random.h"
#include "data/settings.h"
#include "engine/sudoku_bank.h"

#include <algorithm>
#include <array>
#include <string>

namespace lexivane {
namespace {

constexpr std::size_t kSide = 9;
constexpr std::size_t kBandLength = 27;

// The six orders of the three bands of rows, by the draw 1..6.
constexpr std::array<std::array<std::size_t, 3>, 6> kBandOrders = {{
    {0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};

// A puzzle and its solution travel together through every change.
struct SudPair {
  std::string puzzle;
  std::string solution;
};

// Never the entry used last time in the same position of the page, so two
// pages in a row do not look alike.
int DrawBankNumber(int lastPick) {
  int number = 0;
  do {
    number = Random(kSudBankSize) + 1;
  } while (number == lastPick);
  return number;
}

std::string ReorderBands(const std::string& grid, const std::array<std::size_t, 3>& order) {
  std::string result;
  for (std::size_t band : order) result += grid.substr(band * kBandLength, kBandLength);
  return result;
}

std::string HalfTurn(std::string grid) {
  std::reverse(grid.begin(), grid.end());
  return grid;
}

std::string FlipRows(const std::string& grid) {
  std::string result;
  for (std::size_t row = kSide; row-- > 0;) result += grid.substr(row * kSide, kSide);
  return result;
}

std::string MirrorDiagonal(const std::string& grid) {
  std::string result(grid.size(), '0');
  for (std::size_t row = 0; row < kSide; ++row) {
    for (std::size_t col = 0; col < kSide; ++col) result[col * kSide + row] = grid[row * kSide + col];
  }
  return result;
}

// Swapping two digits everywhere keeps every row, column and box complete;
// "0" is not a digit of the exchange, so empty cells stay empty.
std::string ExchangeDigits(std::string grid, char a, char b) {
  for (char& cell : grid) {
    if (cell == a) {
      cell = b;
    } else if (cell == b) {
      cell = a;
    }
  }
  return grid;
}

std::string BlankMask(const std::string& puzzle) {
  std::string mask;
  for (char cell : puzzle) mask += (cell == '0') ? '1' : '0';
  return mask;
}

template <typename Change>
void ApplyToBoth(SudPair& pair, Change change) {
  pair.puzzle = change(pair.puzzle);
  pair.solution = change(pair.solution);
}

void ApplyBandOrder(SudPair& pair) {
  const auto& order = kBandOrders[static_cast<std::size_t>(Random(6))];
  ApplyToBoth(pair, [&](const std::string& grid) { return ReorderBands(grid, order); });
}

// Each change is applied when its draw of two gives 0.
template <typename Change>
void MaybeApply(SudPair& pair, Change change) {
  if (Random(2) == 0) ApplyToBoth(pair, change);
}

void ApplyDigitExchange(SudPair& pair) {
  const char a = static_cast<char>('1' + Random(9));
  const char b = static_cast<char>('1' + Random(9));
  if (a == b) return;
  ApplyToBoth(pair, [&](const std::string& grid) { return ExchangeDigits(grid, a, b); });
}

}  // namespace

void SudMakePuzzle() {
  int& lastPick = ActWordList.empty() ? SudLastPick1 : SudLastPick2;
  const int number = DrawBankNumber(lastPick);
  lastPick = number;

  // A level outside the known four would find no puzzle; the nearest one
  // keeps the page's strings whole for the code that indexes them.
  const SudBankEntry& entry = SudBankEntryAt(std::clamp(SudLevel, 1, kSudLevelCount), number);
  SudPair pair{entry.puzzle, entry.solution};

  ApplyBandOrder(pair);
  ApplyBandOrder(pair);
  MaybeApply(pair, HalfTurn);
  MaybeApply(pair, FlipRows);
  MaybeApply(pair, MirrorDiagonal);
  ApplyDigitExchange(pair);

  ActWordList.push_back(pair.puzzle);
  ActClueList.push_back(pair.solution);
  ActAuxList.push_back(BlankMask(pair.puzzle));
}

}  // namespace lexivane
