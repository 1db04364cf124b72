#include "engine/layout_trimmed.h"

#include <algorithm>

namespace lexivane::layout {
namespace {

// Trimming makes an empty cell a block, so both are "no letter" here.
bool IsLetter(int cell) { return cell != kCellEmpty && cell != kCellBlock; }

std::uint16_t DirectionBits(int dir) {
  switch (dir) {
    case kDirAcross: return 1;
    case kDirDown: return 2;
    case kDirBoth: return 3;
    default: return 0;
  }
}

std::uint16_t CellCode(const FillContext& f, int x, int y) {
  const int letter = f.letter_grid[x][y];
  const std::uint16_t letter_bits = IsLetter(letter) ? static_cast<std::uint16_t>(letter & 0xFF) : 0;
  const std::uint16_t start_bit = f.start_grid[x][y] == kCellBlock ? 0x100 : 0;
  return static_cast<std::uint16_t>(letter_bits | start_bit | DirectionBits(f.dir_grid[x][y]) << 9);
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

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  return (hash ^ value) * 0x100000001b3ULL;
}

}  // namespace

void TrimmedLayout::Take(const FillContext& f) {
  const Rectangle r = LetterRectangle(f);
  width_ = r.right - r.left + 1;
  height_ = r.bottom - r.top + 1;
  hash_ = Mix(Mix(0xcbf29ce484222325ULL, static_cast<std::uint64_t>(width_)),
              static_cast<std::uint64_t>(height_));
  std::size_t k = 0;
  for (int y = r.top; y <= r.bottom; ++y) {
    for (int x = r.left; x <= r.right; ++x) {
      cells_[k] = CellCode(f, x, y);
      hash_ = Mix(hash_, cells_[k]);
      ++k;
    }
  }
}

bool TrimmedLayout::operator==(const TrimmedLayout& other) const {
  if (hash_ != other.hash_ || width_ != other.width_ || height_ != other.height_) return false;
  const auto used = static_cast<std::ptrdiff_t>(width_ * height_);
  return std::equal(cells_.begin(), cells_.begin() + used, other.cells_.begin());
}

}  // namespace lexivane::layout
