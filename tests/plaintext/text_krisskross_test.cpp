#include <string>

#include "tests/plaintext/text_fixture.h"

namespace lexivane::test {
namespace {

// CAT down the first column and TEN across the bottom row:
//   C # #
//   A # #
//   T E N
TEST_F(TextRenderingTest, WholeKrissKrossWithHelpLetter) {
  CurActivity = kActKrissKrossWords;
  CWPLetter = 't';
  LayWord("CAT", "A pet", 1, 1, true);
  LayWord("TEN", "Five and five", 1, 3, false);
  SetUsedRectangle(1, 1, 3, 3);
  ActAuxList = {"", "CAT", "TEN"};
  ActTextExport();
  EXPECT_EQ(Rendered(), Text(R"(
Science - Kriss-Kross            Name:$
Animals                          Date:$
$
Words listed below are included in the$
maze.$
$
    ----      $
    |  |        $
    |  |        $
    ----      $
    |  |        $
    |  |        $
    ----------$
    |  |  |  |  $
    |T |  |  |  $
    ----------$
$
CAT                TEN$
)"));
  EXPECT_EQ(TextRest, "");
}

// Four words round a block, which the ring of letters encloses:
//   A B C
//   D # F
//   G H I
TEST_F(TextRenderingTest, KrissKrossTeacherCopyShadesEnclosedBlock) {
  CurActivity = kActKrissKrossClues;
  WhichForm = 2;
  BodySpacing = 0;
  LayWord("ABC", "", 1, 1, false);
  LayWord("GHI", "", 1, 3, false);
  LayWord("ADG", "", 1, 1, true);
  LayWord("CFI", "", 3, 1, true);
  SetUsedRectangle(1, 1, 3, 3);
  TextOutList.clear();
  TextKrissKrossGrid();
  EXPECT_EQ(Rendered(), Text(R"(
    ----------$
    |  |  |  |  $
    |A |B |C |  $
    ----------$
    |  |##|  |  $
    |D |##|F |  $
    ----------$
    |  |  |  |  $
    |G |H |I |  $
    ----------$
)"));
}

// An open corner inside the rectangle, where words end on both sides:
//   # # D
//   # A B
//   C D #
TEST_F(TextRenderingTest, KrissKrossRulesFollowTheLetters) {
  CurActivity = kActKrissKrossWords;
  WhichForm = 2;
  BodySpacing = 0;
  LayWord("DB", "", 3, 1, true);
  LayWord("AB", "", 2, 2, false);
  LayWord("CD", "", 1, 3, false);
  LayWord("AD", "", 2, 2, true);
  SetUsedRectangle(1, 1, 3, 3);
  TextOutList.clear();
  TextKrissKrossGrid();
  EXPECT_EQ(Rendered(), Text(R"(
          ----$
          |  |  $
          |D |  $
       -------$
       |  |  |  $
       |A |B |  $
    ----------$
    |  |  |     $
    |C |D |     $
    -------   $
)"));
}

}  // namespace
}  // namespace lexivane::test
