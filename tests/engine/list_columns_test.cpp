/*
 * Checks SplitIntoColumns, which pads a list with empty lines until it fills whole columns and
 * returns the rows each column holds. Each case lists the lines "1" to "listed", splits them into
 * the given number of columns with the given heading lines, then compares both the returned row
 * count and the padded list.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/list_columns.h"

namespace lexivane {
namespace {

struct ColumnsCase {
  const char* name;
  int listed;  // lines "1", "2", ...
  int columns;
  HeadingLines down;
  int rows;
  StringList padded;  // "" for an empty line
};

// Makes gtest name a failing case by its name alone.
void PrintTo(const ColumnsCase& c, std::ostream* os) { *os << c.name; }

class SplitIntoColumnsTest : public ::testing::TestWithParam<ColumnsCase> {};

TEST_P(SplitIntoColumnsTest, PadsToWholeColumns) {
  const ColumnsCase& c = GetParam();
  StringList lines;
  for (int i = 1; i <= c.listed; ++i) lines.push_back(std::to_string(i));
  // Four lines in three columns take two rows each, so two empty lines bring the list to six.
  EXPECT_EQ(SplitIntoColumns(lines, c.columns, c.down), c.rows);
  EXPECT_EQ(lines, c.padded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitIntoColumnsTest,
    ::testing::Values(
        ColumnsCase{"OneColumn", 3, 1, {2, 2}, 3, {"1", "2", "3"}},
        ColumnsCase{"ThreeColumnsRoundUp", 4, 3, {}, 2, {"1", "2", "3", "4", "", ""}},
        ColumnsCase{"HeadingAwayFromTheEnd", 6, 2, {2, 2}, 3, {"1", "2", "3", "4", "5", "6", ""}},
        // The heading would close column 1: an empty line follows it.
        ColumnsCase{"HeadingClosesColumnOne", 6, 2, {3, 3}, 4,
                    {"1", "2", "3", "", "4", "5", "6", "", ""}},
        // Lines 3-4 would be split by the column end: they start column 2.
        ColumnsCase{"WrappedHeadingStartsColumnTwo", 5, 2, {3, 4}, 3,
                    {"1", "2", "", "3", "4", "5", ""}},
        ColumnsCase{"HeadingIgnoredInThreeColumns", 6, 3, {2, 2}, 2,
                    {"1", "2", "3", "4", "5", "6", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexivane
