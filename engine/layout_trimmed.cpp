#include "engine/layout_trimmed.h"

#include <algorithm>
#include <stdexcept>

namespace lexivane::layout {
namespace {

// Trimming makes an empty cell a block, so both are "no letter" here.
bool IsLetter(int cell) { return cell != kCellEmpty && cell != kCellBlock; }

// Letters the cell code below cannot keep apart from no letter.
bool PrintsAsNoLetter(int letter) { return !IsLetter(letter) || (letter & 0xFF) == 0; }

std::uint32_t DirectionBits(int dir) {
  switch (dir) {
    case kDirAcross: return 1;
    case kDirDown: return 2;
    case kDirBoth: return 3;
    default: return 0;
  }
}

std::uint32_t CellCode(const FillContext& f, int x, int y) {
  const int letter = f.letter_grid[x][y];
  const std::uint32_t letter_bits = IsLetter(letter) ? static_cast<std::uint32_t>(letter & 0xFF) : 0;
  const std::uint32_t start_bit = f.start_grid[x][y] == kCellBlock ? 0x100 : 0;
  return letter_bits | start_bit | DirectionBits(f.dir_grid[x][y]) << 9;
}

struct Rectangle {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
};

Rectangle LetterRectangle(const FillContext& f) {
  Rectangle r{f.cols + 1, f.rows + 1, 0, 0};
  for (int x = 1; x <= f.cols; ++x) {
    for (int y = 1; y <= f.rows; ++y) {
      if (!IsLetter(f.letter_grid[x][y])) continue;
      r.left = std::min(r.left, x);
      r.right = std::max(r.right, x);
      r.top = std::min(r.top, y);
      r.bottom = std::max(r.bottom, y);
    }
  }
  if (r.right == 0) return {};
  return r;
}

bool Placeable(int len) { return len >= 2 && len <= std::min(PuzMaxWordLen, kMaxWordLetters); }

bool SameLetters(int a, int b, int len) {
  const auto& one = PuzWordLetters[static_cast<std::size_t>(a)];
  const auto& other = PuzWordLetters[static_cast<std::size_t>(b)];
  return std::equal(one.begin() + 1, one.begin() + 1 + len, other.begin() + 1);
}

// Spreads a value over 64 bits, so that sums of different sets seldom meet.
std::uint64_t Mix(std::uint64_t value) {
  value *= 0x9e3779b97f4a7c15ULL;
  value ^= value >> 32;
  value *= 0xd6e8feb86659fd93ULL;
  return value ^ value >> 32;
}

}  // namespace

TrimmedLayouts::TrimmedLayouts(std::size_t cells, const WordLengths& lengths, int words)
    : cells_(cells) {
  for (int i = 1; i <= words; ++i) {
    const int len = lengths[static_cast<std::size_t>(i)];
    same_word_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    if (!Placeable(len)) continue;
    const auto& letters = PuzWordLetters[static_cast<std::size_t>(i)];
    if (std::any_of(letters.begin() + 1, letters.begin() + 1 + len, PrintsAsNoLetter)) {
      by_cells_ = true;
    }
    for (int j = 1; j < i; ++j) {
      if (lengths[static_cast<std::size_t>(j)] == len && SameLetters(i, j, len)) {
        same_word_[static_cast<std::size_t>(i)] = same_word_[static_cast<std::size_t>(j)];
        break;
      }
    }
  }
  room_ = by_cells_ ? kMaxValues : static_cast<std::size_t>(std::max(words, 1));
  values_ = std::make_unique_for_overwrite<std::uint32_t[]>(cells * room_);
  kept_ = std::make_unique<Kept[]>(cells);
}

// In a test fill of words of letters only, no word is written over another
// in its own direction, nor where all its letters already are: the grids
// hold the placed words and nothing else. The puzzle is then told by which
// letters went where, across or down, from the top-left of the rectangle
// they cover.
int TrimmedLayouts::TakePlacements(const FillContext& f, std::uint32_t* values) const {
  const int count = std::clamp(f.placed_count, 0, static_cast<int>(room_));
  int left = kGridCols;
  int top = kGridRows;
  for (int k = 0; k < count; ++k) {
    left = std::min<int>(left, f.placed[static_cast<std::size_t>(k)].col);
    top = std::min<int>(top, f.placed[static_cast<std::size_t>(k)].row);
  }
  for (int k = 0; k < count; ++k) {
    const PlacedWord& placed = f.placed[static_cast<std::size_t>(k)];
    const auto word = static_cast<std::uint32_t>(same_word_[static_cast<std::size_t>(placed.word)]);
    values[k] = static_cast<std::uint32_t>(placed.row - top) << 24 |
                static_cast<std::uint32_t>(placed.col - left) << 16 |
                static_cast<std::uint32_t>(placed.down) << 15 | word;
  }
  return count;
}

int TrimmedLayouts::TakeCells(const FillContext& f, std::uint32_t* values) {
  const Rectangle r = LetterRectangle(f);
  const int width = r.right - r.left + 1;
  const int height = r.bottom - r.top + 1;
  // The size first, marked apart from the cells; then each cell's code with
  // its place in the rectangle, which the codes' 11 bits leave room for.
  std::uint32_t k = 0;
  values[k++] = 1u << 31 | static_cast<std::uint32_t>(width) << 16 | static_cast<std::uint32_t>(height);
  for (int y = r.top; y <= r.bottom; ++y) {
    for (int x = r.left; x <= r.right; ++x, ++k) values[k] = k << 11 | CellCode(f, x, y);
  }
  return static_cast<int>(k);
}

void TrimmedLayouts::Take(std::size_t n, const FillContext& f) {
  std::uint32_t* values = values_.get() + n * room_;
  Kept& kept = kept_[n];
  kept.count = by_cells_ ? TakeCells(f, values) : TakePlacements(f, values);
  kept.hash = 0;
  for (int k = 0; k < kept.count; ++k) kept.hash += Mix(values[k]);
}

bool TrimmedLayouts::Same(std::size_t a, std::size_t b) const {
  if (a >= cells_ || b >= cells_) throw std::out_of_range("no such start cell in the search");
  if (kept_[a].hash != kept_[b].hash || kept_[a].count != kept_[b].count) return false;
  const auto count = static_cast<std::size_t>(kept_[a].count);
  std::array<std::uint32_t, kMaxValues> one;
  std::array<std::uint32_t, kMaxValues> other;
  std::copy_n(values_.get() + a * room_, count, one.begin());
  std::copy_n(values_.get() + b * room_, count, other.begin());
  std::sort(one.begin(), one.begin() + count);
  std::sort(other.begin(), other.begin() + count);
  return std::equal(one.begin(), one.begin() + count, other.begin());
}

}  // namespace lexivane::layout
