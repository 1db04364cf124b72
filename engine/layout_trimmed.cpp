#include "engine/layout_trimmed.h"

#include <algorithm>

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

}  // namespace

TrimmedLayouts::TrimmedLayouts(std::size_t cells, const WordLengths& lengths, int words) {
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
  room_ = by_cells_ ? 1 + kMaxCells : static_cast<std::size_t>(std::max(words, 1));
  values_ = std::make_unique_for_overwrite<std::uint32_t[]>(cells * room_);
  counts_ = std::make_unique_for_overwrite<int[]>(cells);
}

// In a test fill of words of letters only, no word is written over another
// in its own direction, nor where all its letters already are: the grids
// hold the placed words and nothing else. The puzzle is then told by which
// letters went where, across or down, from the top-left of the rectangle
// they cover, in any order.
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
  std::sort(values, values + count);
  return count;
}

int TrimmedLayouts::TakeCells(const FillContext& f, std::uint32_t* values) {
  const Rectangle r = LetterRectangle(f);
  const int width = r.right - r.left + 1;
  const int height = r.bottom - r.top + 1;
  int k = 0;
  values[k++] = static_cast<std::uint32_t>(width) << 16 | static_cast<std::uint32_t>(height);
  for (int y = r.top; y <= r.bottom; ++y) {
    for (int x = r.left; x <= r.right; ++x) values[k++] = CellCode(f, x, y);
  }
  return k;
}

void TrimmedLayouts::Take(std::size_t n, const FillContext& f) {
  std::uint32_t* values = values_.get() + n * room_;
  counts_[n] = by_cells_ ? TakeCells(f, values) : TakePlacements(f, values);
}

bool TrimmedLayouts::Same(std::size_t a, std::size_t b) const {
  if (counts_[a] != counts_[b]) return false;
  const std::uint32_t* one = values_.get() + a * room_;
  return std::equal(one, one + counts_[a], values_.get() + b * room_);
}

}  // namespace lexivane::layout
