#include "platform/text.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(SplitLines, AcceptsCrLfAndLoneLf) {
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(SplitLines(""), std::vector<std::string>{});
  // A CR inside a line is content, not a line end.
  EXPECT_EQ(SplitLines("a\rb\n"), std::vector<std::string>{"a\rb"});
}

TEST(Trim, RemovesEveryControlAndBlankFromTheEnds) {
  EXPECT_EQ(Trim("\t \x01 word x \r\n"), "word x");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(Trim("\xA0word"), "\xA0word");  // a no-break space is a character
}

TEST(AsciiLowerCase, LowersOnlyAsciiSoUtf8NamesKeepTheirBytes) {
  EXPECT_EQ(AsciiLowerCase(".WLC"), ".wlc");
  EXPECT_EQ(AsciiLowerCase("ÜBUNGEN.Wl"), "Übungen.wl");
  EXPECT_EQ(AsciiLowerCase("ДОК"), "ДОК");
}

}  // namespace
}  // namespace lexivane
