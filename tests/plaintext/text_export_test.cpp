/*
 * Checks the full export with PuzPlacedCount at 0 for a crossword and for a kriss-kross with
 * clues; the crossword has no instructions, so its text is the heading alone.
 */
#include <string>

#include "tests/plaintext/text_fixture.h"

namespace lexivane::test {
namespace {

struct NothingPlacedCase {
  const char* name;
  int activity;
  const char* expected;
};

void PrintTo(const NothingPlacedCase& c, std::ostream* os) { *os << c.name; }

class NothingPlacedTest : public TextRenderingTest,
                          public ::testing::WithParamInterface<NothingPlacedCase> {};

// With no word placed the text stops after the heading and instructions,
// even when an earlier layout left its grid and lists behind.
TEST_P(NothingPlacedTest, WritesHeadingAndInstructionsOnly) {
  CurActivity = GetParam().activity;
  PuzLetterGrid[1][1] = 'A';
  PuzStartGrid[1][1] = kCellBlock;
  SetUsedRectangle(1, 1, 1, 1);
  PuzAcrossCount = 1;
  ActAuxList = {"", "CAT"};
  // This is the only sign that nothing is placed, since the grid, clue entry and word bank set
  // above are all present.
  PuzPlacedCount = 0;
  // The expected texts lack this line, so the export starts the output list afresh.
  TextOutList = {"left over from an earlier rendering"};
  ActTextExport();
  EXPECT_EQ(Rendered(), Text(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NothingPlacedTest,
    ::testing::Values(NothingPlacedCase{"Crossword", kActCrossword, R"(
Science - Crossword              Name:$
Animals                          Date:$
$
)"},
                      NothingPlacedCase{"KrissKross", kActKrissKrossClues, R"(
Science - Kriss-Kross            Name:$
Animals                          Date:$
$
Clues listed below can help you find$
the words.$
$
)"}),
    [](const ::testing::TestParamInfo<NothingPlacedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lexivane::test
