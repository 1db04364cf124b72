/*
 * Checks StripMarkup and WalkMarkup against hand-picked strings. From the cases, only lower-case
 * sub and sup tags that follow at least one character count as markup. An unclosed opening tag is
 * dropped and everything after it stays.
 */
#include "pages/markup.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

// An empty pair still has its opening tag removed, which leaves the closing tag as plain text.
TEST(MarkupTest, StripsTheTagsTheTextCountsAsMarkup) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"H<sub>2</sub>O", "H2O"},
      {"x<sup>2</sup> + y<sup>2</sup>", "x2 + y2"},
      {"<sub>2</sub>O", "<sub>2</sub>O"},          // tag at character 1: plain
      {"<sup>n</sup>", "<sup>n</sup>"},
      {"H<sub>2O", "H2O"},                          // unclosed: the rest stays
      {"H<sub></sub>2O", "H</sub>2O"},              // empty pair keeps its closing tag
      {"a<sub>1</sub>b<sup>2</sup>", "a1b2"},       // both kinds
      {"<sub>x</sub> y<sup>2</sup>", "<sub>x</sub> y2"},  // only the kind that counts
      {"H<SUB>2</SUB>O", "H<SUB>2</SUB>O"},         // upper case is not a tag
      {"", ""},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain) << text;
}

TEST(MarkupTest, WalkGivesEachSegmentAndTheTail) {
  const MarkupWalk water = WalkMarkup("H<sub>2</sub>O");
  ASSERT_EQ(water.steps.size(), 1u);
  EXPECT_EQ(water.steps[0].before, "H");
  EXPECT_EQ(water.steps[0].script, "2");
  // The end offset points just past the closing tag: "H" is 1, "<sub>" brings it to 6, "2" to 7,
  // and "</sub>" to 13, the index of "O".
  EXPECT_EQ(water.steps[0].end, 13u);
  EXPECT_EQ(water.tail, "O");

  const MarkupWalk unclosed = WalkMarkup("H<sub>2O");
  ASSERT_EQ(unclosed.steps.size(), 1u);
  // An unclosed tag still makes a step, but with no script, and the text after the opening tag
  // becomes the tail.
  EXPECT_FALSE(unclosed.steps[0].script.has_value());
  EXPECT_EQ(unclosed.tail, "2O");

  const MarkupWalk mixed = WalkMarkup("C<sub>6</sub>H<sup>12</sup>");
  ASSERT_EQ(mixed.steps.size(), 2u);
  EXPECT_EQ(mixed.steps[0].kind, ScriptKind::Sub);
  EXPECT_EQ(mixed.steps[1].kind, ScriptKind::Sup);
  EXPECT_EQ(mixed.steps[1].before, "H");
  EXPECT_EQ(mixed.steps[1].script, "12");
  EXPECT_EQ(mixed.tail, "");

  // A pair at the very start makes no step, matching StripMarkup leaving it in place.
  EXPECT_TRUE(WalkMarkup("<sup>n</sup> plain").steps.empty());
}

}  // namespace
}  // namespace lexivane
