#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Fonts lowered until their texts fit the cells they are drawn in.
namespace lexivane {

// What a text keeps off the lines of its cell, in inches.
constexpr double kCellTextInset = 0.03;

// The widest of `texts` in the puzzle module's current font, in inches.
double WidestActText(const std::vector<std::string>& texts);

// Sets the puzzle module's font at `size` and lowers it a point at a time,
// down to one point, until `fits` holds; returns the size it leaves set.
int ShrinkActFontUntil(std::string_view name, unsigned style, int size,
                       const std::function<bool()>& fits);

}  // namespace lexivane
