/*
 * Measures texts in the puzzle module's font and lowers that font a point at a time until a
 * caller's test passes.
 */
#include "pages/text_fit.h"

#include <algorithm>

#include "pages/draw_act.h"

namespace lexivane {

namespace {
constexpr int kSmallestFont = 1;  // points
}  // namespace

double WidestActText(const std::vector<std::string>& texts) {
  double widest = 0.0;
  for (const std::string& text : texts) widest = std::max(widest, ActTextWidth(text));
  return widest;
}

int ShrinkActFontUntil(std::string_view name, unsigned style, int size,
                       const std::function<bool()>& fits) {
  // The starting size is set first, so `fits` is tested at it before any lowering.
  SetActFont(name, style, size);
  while (size > kSmallestFont && !fits()) SetActFont(name, style, --size);
  return size;
}

}  // namespace lexivane
