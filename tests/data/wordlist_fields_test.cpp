#include "data/wordlist_fields.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(FindFieldSeparator, FindsTheCommaEndingTheFirstField) {
  struct Case {
    const char* line;
    int separator;
  };
  const Case cases[] = {
      {"", 0},
      {"cat", 0},
      {"cat,a pet", 4},
      {",clue", 1},
      {"\"a,b\",c", 6},           // comma inside quotes passed over
      {"\"a\"\"b,c\"", 0},        // a doubled quote does not close the field
      {"\"a\"\"b\",c", 7},
      {"\"abc\" x,y", 8},         // after the closing quote the next comma ends it
      {"\"a\"b\"c,d", 7},         // a stray quote after the closing one changes nothing
      {"\"unclosed,still", 0},
      {"\"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FindFieldSeparator(c.line), c.separator) << c.line;
}

TEST(ReadWordListRecord, SplitsWordAndClue) {
  struct Case {
    const char* line;
    WordEntry expected;
  };
  const Case cases[] = {
      {"cat,a pet", {"cat", "a pet"}},
      {"  cat  ,  a pet  \t", {"cat", "a pet"}},
      {"\"  cat \" , \" a pet\"", {"cat", "a pet"}},  // blanks inside quotes go too
      {"cat", {"cat", ""}},
      {"cat,", {"cat", ""}},
      {"cat,,ignored", {"cat", ""}},
      {"a,b,c", {"a", "b"}},
      {"\"x,y\",\"say \"\"hi\"\"\"", {"x,y", "say \"hi\""}},
      {"\"", {"", ""}},           // a lone quote
      {"\"\"", {"", ""}},         // only a pair of quotes
      {"\"\",clue", {"", "clue"}},
      {",clue", {"", "clue"}},
      {"word, \"\"", {"word", ""}},
      {"\"open,still", {"open,still", ""}},  // an unclosed quote swallows the comma
      {"a\tb,c", {"a\tb", "c"}},
      {"caf\xE9,\"na\xEFve\"", {"caf\xE9", "na\xEFve"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadWordListRecord(c.line), c.expected) << c.line;
}

TEST(FormatWordListField, QuotesOnlyWhatNeedsIt) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"cat", "cat"},
      {"", ""},
      {"a pet", "\"a pet\""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"a\tb", "a\tb"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatWordListField(c.text), c.written) << c.text;
  EXPECT_EQ(FormatWordListRecord("ox", ""), "ox");
  EXPECT_EQ(FormatWordListRecord("", "clue"), ",clue");
}

TEST(WordListRecord, FormattedRecordsReadBack) {
  struct Case {
    const char* text;
    const char* read_back;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"a, b", "a, b"},
      {"inner  blanks", "inner  blanks"},
      {"say \"hi\"", "say \"hi\""},
      {"\"quoted\"", "\"quoted\""},
      {"\"", "\""},
      {"\"\"", "\"\""},
      {"trailing,", "trailing,"},
      {",leading", ",leading"},
      {"x\"", "x\""},
      {"caf\xE9 \xC6on", "caf\xE9 \xC6on"},
      {"  padded  ", "padded"},    // outer blanks are lost, also inside quotes
      {"\tpadded\"", "padded\""},
  };
  for (const auto& c : cases) {
    const std::string record = FormatWordListRecord(c.text, c.text);
    EXPECT_EQ(ReadWordListRecord(record), (WordEntry{c.read_back, c.read_back})) << record;
  }
}

}  // namespace
}  // namespace lexivane
