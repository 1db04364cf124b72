/*
 * Checks the two functions that place the main window. AreaOnAScreen gives back a remembered
 * rectangle only when that rectangle, widened by the window frame, lies wholly within one of the
 * given screens. CentredArea places the design size with its frame on an available area, shrinking
 * it where the area is too small. Each is driven by a table of cases whose label is printed on
 * failure.
 */
#include "mainwindow/window/window_geometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace lexivane {
namespace {

struct AreaCase {
  const char* what;
  RememberedGeometry remembered;
  QMargins frame;
  // Whether an area is expected back; when it is, it must be the remembered rectangle unchanged.
  bool taken;
};

class AreaOnAScreenTest : public ::testing::TestWithParam<AreaCase> {};

// Two screens side by side; the window must lie wholly within one of them.
TEST_P(AreaOnAScreenTest, TakesOnlyAnAreaThatFitsOneScreenWithItsFrame) {
  const AreaCase& c = GetParam();
  const QList<QRect> screens = {QRect(0, 0, 800, 600), QRect(800, 0, 1024, 768)};
  const std::optional<QRect> area = AreaOnAScreen(c.remembered, c.frame, screens);
  ASSERT_EQ(area.has_value(), c.taken) << c.what;
  if (c.taken) {
    const RememberedGeometry& r = c.remembered;
    EXPECT_EQ(*area, QRect(static_cast<int>(r.left), static_cast<int>(r.top),
                           static_cast<int>(r.width), static_cast<int>(r.height)))
        << c.what;
  }
}

const QMargins kNoFrame;
// A 1-pixel frame at each side, a 20-pixel title bar and 5 pixels below, so a window whose top is
// 20 has its frame begin at the screen's top edge.
const QMargins kOpenboxFrame(1, 20, 1, 5);

// At top 10 the 20-pixel title bar begins at -10, off the screen, and at top 20 it begins at 0. A
// rectangle from x 900 that is 900 wide ends at 1800, inside the second screen's 800 to 1824. In
// the cases near INT_MAX and INT_MIN, left plus width or top plus height passes the int range, and
// these must be refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaOnAScreenTest,
    ::testing::Values(
        AreaCase{"inside the first screen", {100, 50, 600, 400}, kNoFrame, true},
        AreaCase{"the whole first screen", {0, 0, 800, 600}, kNoFrame, true},
        AreaCase{"inside the second screen", {900, 100, 900, 600}, kNoFrame, true},
        AreaCase{"across both screens", {700, 100, 300, 300}, kNoFrame, false},
        AreaCase{"one pixel wider than the screen", {0, 0, 801, 600}, kNoFrame, false},
        AreaCase{"left near the int limit", {2147483000, 50, 600, 400}, kNoFrame, false},
        AreaCase{"top near the int limit", {100, INT_MAX, 600, INT_MAX}, kNoFrame, false},
        AreaCase{"beyond any screen", {100, 50, 100000, 100000}, kNoFrame, false},
        AreaCase{"left of every screen", {-10, 50, 600, 400}, kNoFrame, false},
        AreaCase{"far off every screen", {-5000, -5000, 640, 500}, kNoFrame, false},
        AreaCase{"lowest ints", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kNoFrame, false},
        AreaCase{"negative width", {100, 50, -600, 400}, kNoFrame, false},
        AreaCase{"no size", {100, 50, 0, 0}, kNoFrame, false},
        AreaCase{"title bar above the screen", {100, 10, 600, 400}, kOpenboxFrame, false},
        AreaCase{"title bar just on the screen", {100, 20, 600, 400}, kOpenboxFrame, true}));

struct CentredCase {
  const char* what;
  QMargins frame;
  QRect available;
  QRect expected;
};

class CentredAreaTest : public ::testing::TestWithParam<CentredCase> {};

// The design size with its frame lies wholly within the available area.
TEST_P(CentredAreaTest, KeepsTheFramedWindowOnTheArea) {
  const CentredCase& c = GetParam();
  const QRect area = CentredArea(DesignSize(), c.frame, c.available);
  EXPECT_EQ(area, c.expected) << c.what;
  EXPECT_TRUE(c.available.contains(area.marginsAdded(c.frame))) << c.what;
}

// The expected rectangles agree with centring the framed 797 by 605 window. On 1280 by 1024, (1280
// - 797) / 2 = 241.5 plus the 1-pixel left frame gives 242.5, taken as 243, and (1024 - 605) / 2 =
// 209.5 plus the 20-pixel title bar gives 229.5, taken as 230. Where the framed window does not
// fit, the window shrinks to the area less its frame: 600 - 25 = 575 high on 800 by 600.
INSTANTIATE_TEST_SUITE_P(
    Cases, CentredAreaTest,
    ::testing::Values(
        CentredCase{"a large screen", kOpenboxFrame, QRect(0, 0, 1280, 1024),
                    QRect(243, 230, 795, 580)},
        CentredCase{"800 by 600 with a title bar", kOpenboxFrame, QRect(0, 0, 800, 600),
                    QRect(3, 20, 795, 575)},
        CentredCase{"800 by 600, no frame", kNoFrame, QRect(0, 0, 800, 600),
                    QRect(3, 10, 795, 580)},
        CentredCase{"a panel above", kOpenboxFrame, QRect(0, 30, 1024, 738),
                    QRect(115, 117, 795, 580)},
        CentredCase{"the second screen", kOpenboxFrame, QRect(800, 0, 1024, 768),
                    QRect(915, 102, 795, 580)},
        CentredCase{"narrower than the window", kOpenboxFrame, QRect(0, 0, 640, 480),
                    QRect(1, 20, 638, 455)}));

}  // namespace
}  // namespace lexivane
