#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lexivane {

// Width in inches of a text as drawn, tags counted as characters.
using TextWidthFn = std::function<double(std::string_view)>;

struct WrappedLine {
  std::string line;          // the next line, tags kept
  std::string rest;          // what is still to be wrapped
  double scriptShift = 0.0;  // +0.04 for a subscript line, -0.04 superscript
};

// Cuts the next line that fits `columnWidth` off `rest`: the whole text
// when it fits, else at the last blank that fits (tag pair by tag pair in a
// text with markup), else the longest fitting prefix, else one character.
// While text remains the line is never empty, so a wrapping loop ends.
WrappedLine WrapNextLine(std::string_view rest, double columnWidth, const TextWidthFn& width);

}  // namespace lexivane
