#include "pages/markup.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(MarkupTest, StripsTheTagsTheTextCountsAsMarkup) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"H<sub>2</sub>O", "H2O"},
      {"x<sup>2</sup> + y<sup>2</sup>", "x2 + y2"},
      {"<sub>2</sub>O", "<sub>2</sub>O"},          // tag at character 1: plain
      {"<sup>n</sup>", "<sup>n</sup>"},
      {"H<sub>2O", "H2O"},                          // unclosed: the rest stays
      {"H<sub></sub>2O", "H</sub>2O"},              // empty pair keeps its closing tag
      {"a<sub>1</sub>b<sup>2</sup>", "a1b2"},       // both kinds
      {"H<SUB>2</SUB>O", "H<SUB>2</SUB>O"},         // upper case is not a tag
      {"", ""},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain) << text;
}

TEST(MarkupTest, WalkGivesEachSegmentAndTheTail) {
  const ScriptWalk water = WalkScript("H<sub>2</sub>O", ScriptKind::Sub);
  ASSERT_EQ(water.steps.size(), 1u);
  EXPECT_EQ(water.steps[0].before, "H");
  EXPECT_EQ(water.steps[0].script, "2");
  EXPECT_EQ(water.tail, "O");

  const ScriptWalk unclosed = WalkScript("H<sub>2O", ScriptKind::Sub);
  ASSERT_EQ(unclosed.steps.size(), 1u);
  EXPECT_FALSE(unclosed.steps[0].script.has_value());
  EXPECT_EQ(unclosed.tail, "2O");

  const ScriptWalk two = WalkScript("C<sub>6</sub>H<sub>12</sub>", ScriptKind::Sub);
  ASSERT_EQ(two.steps.size(), 2u);
  EXPECT_EQ(two.steps[1].before, "H");
  EXPECT_EQ(two.steps[1].script, "12");
  EXPECT_EQ(two.tail, "");
}

}  // namespace
}  // namespace lexivane
