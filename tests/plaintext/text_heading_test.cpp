/*
 * Tests the heading and instruction writers at 40 characters a line. Each heading case runs its
 * setup over the fixture defaults and then calls TextHeading, which replaces whatever TextOutList
 * held. The first heading line pairs subject and activity with TopRight or the teacher name, and
 * the second pairs the topic with BottomRight. Long left texts wrap before reaching the right
 * text. Instruction cases choose an activity, may edit the text, and then check the wrapped lines.
 */
#include <functional>
#include <string>

#include "tests/plaintext/text_fixture.h"

namespace lexivane::test {
namespace {

struct HeadingCase {
  const char* name;
  // Runs after the fixture's SetUp and before TextHeading, so a case changes only the globals it
  // is about.
  std::function<void()> setup;
  const char* expected;
};

void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.name; }

class TextHeadingTest : public TextRenderingTest,
                        public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(TextHeadingTest, WritesHeadingLines) {
  // The expected texts lack this line, which shows that TextHeading starts the list anew.
  TextOutList = {"left over from an earlier rendering"};
  GetParam().setup();
  TextHeading();
  EXPECT_EQ(Rendered(), Text(GetParam().expected));
}

// Lines are 40 characters wide; the right texts end at column 38.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextHeadingTest,
    ::testing::Values(
        HeadingCase{"SchoolStudentCopy", [] {}, R"(
Science - Crossword              Name:$
Animals                          Date:$
$
)"},
        HeadingCase{"BothCopiesReadAsStudent", [] { WhichForm = 3; }, R"(
Science - Crossword              Name:$
Animals                          Date:$
$
)"},
        HeadingCase{"TeacherCopyShowsName",
                    [] {
                      // With form 2 the teacher name takes the place of TopRight on the first
                      // line; with no name, as in the next case, that line gets no right text.
                      WhichForm = 2;
                      TeacherNameText = "Ms Brown";
                    },
                    R"(
Science - Crossword           Ms Brown$
Animals                          Date:$
$
)"},
        HeadingCase{"TeacherCopyWithoutName", [] { WhichForm = 2; }, R"(
Science - Crossword$
Animals                          Date:$
$
)"},
        HeadingCase{"NoHeadSpacing", [] { HeadSpacing = 0; }, R"(
Science - Crossword              Name:$
Animals                          Date:$
)"},
        HeadingCase{"NoActivityName", [] { HeadActName = 0; }, R"(
Science                          Name:$
Animals                          Date:$
$
)"},
        HeadingCase{"KrissKrossName", [] { CurActivity = kActKrissKrossFirstLetter; }, R"(
Science - Kriss-Kross            Name:$
Animals                          Date:$
$
)"},
        // The topic line keeps the topic for a sudoku too.
        HeadingCase{"SudokuName", [] { CurActivity = kActSudoku; }, R"(
Science - Sudoku                 Name:$
Animals                          Date:$
$
)"},
        // A left text never runs into the right text: it keeps to the
        // room before it, a blank apart, and goes on below.
        HeadingCase{"LongLeftTextWrapsBesideRightText",
                    [] { TopLeft = "Science and Technology"; },
                    R"(
Science and Technology -         Name:$
Crossword$
Animals                          Date:$
$
)"},
        HeadingCase{"LongLeftTextWrapsBesideTeacherName",
                    [] {
                      // A 24-character name ending at column 38 leaves 13 columns and a blank for
                      // the left text, so "Science -" fits and "Crossword" moves below.
                      WhichForm = 2;
                      TeacherNameText = "Mrs Alexandra Fitzgerald";
                    },
                    R"(
Science -     Mrs Alexandra Fitzgerald$
Crossword$
Animals                          Date:$
$
)"},
        HeadingCase{"LongLeftTextWithoutRightTextWrapsAtLineWidth",
                    [] {
                      // With no right text the left text wraps at the full 40: "Science and
                      // Technology for the Middle" has 37 characters, and adding " Years" would
                      // make 43.
                      TopLeft = "Science and Technology for the Middle Years";
                      TopRight = "";
                    },
                    R"(
Science and Technology for the Middle$
Years - Crossword$
Animals                          Date:$
$
)"},
        HeadingCase{"TopicFillingItsRoom",
                    [] { WLTopic = "Animals of the African grassland"; },
                    R"(
Science - Crossword              Name:$
Animals of the African grassland Date:$
$
)"},
        HeadingCase{"LongTopicWrapsBesideRightText",
                    [] { WLTopic = "Animals of the African savanna plains"; },
                    R"(
Science - Crossword              Name:$
Animals of the African savanna   Date:$
plains$
$
)"},
        HeadingCase{"TopicWordLongerThanItsRoom",
                    [] { WLTopic = "Rhinocerotidae-and-Hippopotamidae"; },
                    R"(
Science - Crossword              Name:$
Rhinocerotidae-and-Hippopotamid  Date:$
ae$
$
)"},
        HeadingCase{"RightTextLeavingNoRoomHasItsOwnLine",
                    [] { BottomRight = std::string(35, '_'); },
                    R"(
Science - Crossword              Name:$
   ___________________________________$
Animals$
$
)"},
        HeadingCase{"TopicWithoutRightTextWrapsAtLineWidth",
                    [] {
                      BottomRight = "";
                      // With BottomRight empty the topic wraps at 40: "plains" ends at 37, and "
                      // and" would reach 41.
                      WLTopic = "Animals of the African savanna plains and rivers";
                    },
                    R"(
Science - Crossword              Name:$
Animals of the African savanna plains$
and rivers$
$
)"},
        HeadingCase{"RightTextWiderThanLine",
                    [] { TopRight = std::string(45, '_'); },
                    R"(
_____________________________________________$
Science - Crossword$
Animals                          Date:$
$
)"},
        // A general heading always ends with an empty line, and an empty
        // name still fills its line with blanks.
        HeadingCase{"GeneralWithoutName",
                    [] {
                      // A general heading centres each line in 40 columns, so "Animals", 7
                      // characters, gets 16 blanks before it and 17 after.
                      WhichHeading = 1;
                      HeadSpacing = 0;
                      WhichForm = 2;
                    },
                    R"(
                Animals                 $
                                        $
$
)"},
        HeadingCase{"GeneralWithName",
                    [] {
                      // The name goes on the second line, centred like the topic.
                      WhichHeading = 1;
                      TeacherNameText = "Ms Brown";
                    },
                    R"(
                Animals                 $
                Ms Brown                $
$
)"},
        // A topic longer than the line wraps to it, each line centred (it
        // used to run past the line's end).
        HeadingCase{"GeneralLongTopicWrapsCentred",
                    [] {
                      // "Animals of the African savanna plains", 37 characters, fills the first
                      // line with one blank before and two after; "and rivers" is centred below
                      // it.
                      WhichHeading = 1;
                      WLTopic = "Animals of the African savanna plains and rivers";
                      TeacherNameText = "Ms Brown";
                    },
                    R"(
 Animals of the African savanna plains  $
               and rivers               $
                Ms Brown                $
$
)"}),
    [](const ::testing::TestParamInfo<HeadingCase>& info) { return info.param.name; });

// remove_directions goes to WSRemDir, where 1 drops the instructions; edited_text, when set,
// replaces InstList entry 34, the text these kriss-kross word cases write.
struct InstructionCase {
  const char* name;
  int activity;
  int remove_directions;
  const char* expected;
  const char* edited_text = nullptr;  // the text set on the instructions page
};

void PrintTo(const InstructionCase& c, std::ostream* os) { *os << c.name; }

class TextInstructionsTest : public TextRenderingTest,
                             public ::testing::WithParamInterface<InstructionCase> {};

TEST_P(TextInstructionsTest, WrapsAtFullLineWidth) {
  CurActivity = GetParam().activity;
  WSRemDir = GetParam().remove_directions;
  // Skipped when null, so the other cases write the loaded default text.
  if (GetParam().edited_text) InstList.at(34) = GetParam().edited_text;
  TextOutList.clear();
  TextInstructions();
  EXPECT_EQ(Rendered(), Text(GetParam().expected));
  // No part of a wrapped line is left pending.
  EXPECT_EQ(TextRest, "");
}

// The crossword writes nothing, and WSRemDir 1 removes the instructions for the other activities.
// An empty edited text writes no line, not even the empty one. Tags such as <sup> and <sub> are
// dropped but their inner text is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextInstructionsTest,
    ::testing::Values(
        InstructionCase{"KrissKrossClues", kActKrissKrossClues, 0, R"(
Clues listed below can help you find$
the words.$
$
)"},
        InstructionCase{"KrissKrossFirstLetter", kActKrissKrossFirstLetter, 0, R"(
The first letters of the included words$
are listed below.$
$
)"},
        InstructionCase{"KrissKrossWords", kActKrissKrossWords, 0, R"(
Words listed below are included in the$
maze.$
$
)"},
        InstructionCase{"Sudoku", kActSudoku, 0, R"(
Complete the grid so every row, column,$
and 3x3 minigrid contains every digit$
from 1 to 9 inclusively$
$
)"},
        InstructionCase{"CrosswordHasNone", kActCrossword, 0, ""},
        InstructionCase{"RemovedForKrissKross", kActKrissKrossClues, 1, ""},
        InstructionCase{"RemovedForSudoku", kActSudoku, 1, ""},
        InstructionCase{"EmptyTextWritesNothing", kActKrissKrossWords, 0, "", ""},
        InstructionCase{"MarkupDropped", kActKrissKrossWords, 0, "Find x2 and H2O.$\n$\n",
                        "Find x<sup>2</sup> and H<sub>2</sub>O."}),
    [](const ::testing::TestParamInfo<InstructionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lexivane::test
