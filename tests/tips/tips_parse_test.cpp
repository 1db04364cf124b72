/*
 * Pins down how RenderTip turns a tip's tag markup into formatted text in a QTextEdit, and tests
 * the helpers that read tags and FONT attributes. Each render replaces the edit's content, so a
 * test reads the document right after its own Render call. RunWith finds the run that holds a
 * given text and reports its format and bullet flag. The fixture's 8-point font is the base size
 * that headings grow from and closing tags fall back to.
 */
#include "tips/tips_parse.h"

#include "platform/errors.h"
#include "tests/tips/tip_runs.h"

#include <QTextEdit>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

using test::RunWith;
using test::TipRuns;

class RenderTipTest : public ::testing::Test {
 protected:
  RenderTipTest() {
    QFont font("DejaVu Sans");
    font.setPointSize(8);
    edit_.setFont(font);
  }

  const QTextDocument& Render(const std::string& text) {
    RenderTip(text, edit_);
    return *edit_.document();
  }

  QString Plain() const { return edit_.toPlainText(); }
  QColor TextColor() const { return edit_.palette().color(QPalette::Text); }

  QTextEdit edit_;
};

TEST_F(RenderTipTest, BoldRunCoversOnlyTheTaggedWord) {
  for (const std::string& open : {std::string("<b>"), std::string("<B>")}) {
    const QTextDocument& doc = Render("one " + open + "two</b> three");
    EXPECT_EQ(Plain(), "one two three");
    EXPECT_FALSE(RunWith(doc, "one ").format.font().bold());
    EXPECT_TRUE(RunWith(doc, "two").format.font().bold());
    EXPECT_FALSE(RunWith(doc, " three").format.font().bold());
  }
}

// A "<" or ">" without a full tag stays as text. In the last case only "<b>" is taken, and its
// bold reaches "z".
TEST_F(RenderTipTest, TextWithoutCompleteTagsGoesInUnchanged) {
  struct Case {
    std::string tip;
    QString shown;
  } cases[] = {
      {"plain text only", "plain text only"},
      {"a < b and more", "a < b and more"},
      {"", ""},
      {"x > y <b>z", "x > y z"},
  };
  for (const Case& c : cases) {
    Render(c.tip);
    EXPECT_EQ(Plain(), c.shown) << c.tip;
  }
  EXPECT_TRUE(RunWith(*edit_.document(), "z").format.font().bold());
}

// Every tag here is removed and none starts a new block. The table records which ones still turn
// bold on: "<b2>" does, while "<bx>" and "<b/>" do not.
TEST_F(RenderTipTest, UnknownAndMalformedTagsVanish) {
  struct Case {
    std::string tag;
    bool bold;
  } cases[] = {{"<q>", false}, {"<bx>", false}, {"< b>", false}, {"<b2>", true},
               {"<br/>", false}, {"<b/>", false}, {"<b x=a/b>", false}};
  for (const Case& c : cases) {
    const QTextDocument& doc = Render("a" + c.tag + "word");
    EXPECT_EQ(Plain(), "aword") << c.tag;
    EXPECT_EQ(RunWith(doc, "word").format.font().bold(), c.bold) << c.tag;
    EXPECT_EQ(doc.blockCount(), 1) << c.tag;
  }
}

TEST_F(RenderTipTest, IsTagTellsClosingTokensAndNames) {
  bool closing = false;
  EXPECT_TRUE(IsTag("</li>", "I", closing));
  EXPECT_TRUE(closing);
  EXPECT_TRUE(IsTag("</li>", "LI", closing));
  EXPECT_FALSE(IsTag("<br>", "B", closing));
  EXPECT_FALSE(closing);
  EXPECT_TRUE(IsTag("<BR>", "br", closing));
  EXPECT_FALSE(IsTag("<ul>", "U", closing));
  EXPECT_TRUE(IsTag("<font size=3>", "FONT", closing));
}

// The closing tag starts a new block, and the text after it is what gets the bullet.
TEST_F(RenderTipTest, ClosingListItemTurnsBulletsOn) {
  const QTextDocument& doc = Render("intro</li>item");
  EXPECT_EQ(doc.blockCount(), 2);
  EXPECT_FALSE(RunWith(doc, "intro").bullet);
  EXPECT_TRUE(RunWith(doc, "item").bullet);
}

// The closing link tag resets bold, underline and blue together, so " after" is plain and in the
// palette's text colour even though the bold tag is still open.
TEST_F(RenderTipTest, ClosingLinkEndsAnOuterBoldToo) {
  const QTextDocument& doc = Render("<b>bold <a>link</a> after</b>");
  const auto link = RunWith(doc, "link").format;
  EXPECT_TRUE(link.font().bold());
  EXPECT_TRUE(link.font().underline());
  EXPECT_EQ(link.foreground().color(), QColor(0, 0, 255));
  const auto after = RunWith(doc, " after").format;
  EXPECT_FALSE(after.font().bold());
  EXPECT_FALSE(after.font().underline());
  EXPECT_EQ(after.foreground().color(), TextColor());
}

// From 8 points, "<h1>" gives 9 and bold, and its closing tag returns to 8. Two "<h2>" tags in a
// row compound, going from 8 to 10 to 12.
TEST_F(RenderTipTest, HeadingsGrowFromTheCurrentSize) {
  const QTextDocument& doc = Render("<h1>one</h1>two<h2><h2>three");
  EXPECT_EQ(RunWith(doc, "one").format.font().pointSize(), 9);
  EXPECT_TRUE(RunWith(doc, "one").format.font().bold());
  EXPECT_EQ(RunWith(doc, "two").format.font().pointSize(), 8);
  EXPECT_FALSE(RunWith(doc, "two").format.font().bold());
  EXPECT_EQ(RunWith(doc, "three").format.font().pointSize(), 12);
}

// Sizes from FONT tags and from growing headings end in the same range.
TEST_F(RenderTipTest, FontAndHeadingSizesStayInOneRange) {
  std::string headings;
  for (int i = 0; i < 500; ++i) headings += "<h4>";
  struct Case {
    std::string tip;
    int size;
  } cases[] = {
      {"<font size=0>text", 1},
      {"<font size=-5>text", 1},
      {"<font size=1638>text", 1638},
      {"<font size=5000>text", 1638},
      {headings + "text", 1638},
      {"<font size=1637><h4>text", 1638},
      {"<font size=1636><h1>text", 1637},
  };
  // Sizes from FONT tags and from heading growth are both clamped to 1 through 1638. For example,
  // 1637 plus an h4 stops at 1638, and 1636 plus an h1 gives 1637.
  for (const Case& c : cases) {
    const QTextDocument& doc = Render(c.tip);
    EXPECT_EQ(RunWith(doc, "text").format.font().pointSize(), c.size) << c.tip.substr(0, 30);
  }
}

TEST_F(RenderTipTest, FontTagSetsFaceSizeAndColour) {
  // The face loses its quotes. After "</font>", the size and colour fall back to the base size and
  // the palette's text colour.
  const QTextDocument& doc = Render("<font face=\"Times New Roman\" size=12 color=#FF0000>red</font>back");
  const auto red = RunWith(doc, "red").format;
  EXPECT_EQ(red.fontFamilies().toStringList(), QStringList{"Times New Roman"});
  EXPECT_EQ(red.font().pointSize(), 12);
  EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
  const auto back = RunWith(doc, "back").format;
  EXPECT_EQ(back.font().pointSize(), 8);
  EXPECT_EQ(back.foreground().color(), TextColor());
}

TEST_F(RenderTipTest, FontColourValues) {
  struct Case {
    std::string value;
    QColor shown;  // invalid: no colour of its own
  } cases[] = {
      {"red", QColor(255, 0, 0)},  {"Red", QColor(255, 0, 0)},     {"clRed", QColor(255, 0, 0)},
      {"cyan", QColor()},          {"#00FF00", QColor(0, 255, 0)}, {"#F", QColor(15, 255, 255)},
      {"\"#0000FF\"", QColor(0, 0, 255)}, {"x", QColor()},          {"clNone", QColor()},
  };
  // Names match in any case and with a "cl" prefix, and quoted values lose their quotes. "cyan",
  // "x" and "clNone" set no foreground at all, as the next check requires.
  for (const Case& c : cases) {
    const QTextDocument& doc = Render("<font color=" + c.value + ">text");
    const auto format = RunWith(doc, "text").format;
    if (c.shown.isValid()) {
      EXPECT_EQ(format.foreground().color(), c.shown) << c.value;
    } else {
      EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush)) << c.value;
    }
  }
}

TEST_F(RenderTipTest, FaceCarriesOverToALaterFontTag) {
  // The face is remembered after its FONT tag closes and is reapplied by a later tag that names
  // only a size, while "b" in between keeps the default face.
  const QTextDocument& doc = Render("<font face=Arial>a</font>b<font size=14>c");
  const auto c = RunWith(doc, "c").format;
  EXPECT_EQ(c.fontFamilies().toStringList(), QStringList{"Arial"});
  EXPECT_EQ(c.font().pointSize(), 14);
  EXPECT_NE(RunWith(doc, "b").format.fontFamilies().toStringList(), QStringList{"Arial"});
}

TEST_F(RenderTipTest, NonIntegerSizeRaisesAfterTheEarlierText) {
  // The error is thrown mid-render, so the text before the bad tag is already in the edit.
  try {
    Render("before <font size=big>after");
    FAIL() << "no error";
  } catch (const AppError& error) {
    EXPECT_STREQ(error.what(), "'big' is not a valid integer value");
  }
  EXPECT_EQ(Plain(), "before ");
  // An error's message is UTF-8, so the tip's own Windows-1252 text is converted.
  try {
    Render("<font size=caf\xE9>");
    FAIL() << "no error";
  } catch (const AppError& error) {
    EXPECT_STREQ(error.what(), "'café' is not a valid integer value");
  }
}

TEST_F(RenderTipTest, ParagraphWithAndWithoutBullets) {
  // Outside a list, "<p>" leaves an empty line. After "<li>", it starts a plain block with no
  // empty line and ends the bullets.
  const QTextDocument& plain = Render("a<p>b");
  EXPECT_EQ(Plain(), "a\n\nb");
  EXPECT_FALSE(RunWith(plain, "b").bullet);
  const QTextDocument& listed = Render("a<li>b<p>c");
  EXPECT_EQ(Plain(), "a\nb\nc");
  EXPECT_TRUE(RunWith(listed, "b").bullet);
  EXPECT_FALSE(RunWith(listed, "c").bullet);
}

TEST_F(RenderTipTest, LineBreaksAndListEnds) {
  // "<ul>" gives the leading newline, "<br>" breaks the line without a bullet, and after "</ul>"
  // the text is plain.
  const QTextDocument& doc = Render("<ul><li>one<br>two</ul>three");
  EXPECT_EQ(Plain(), "\none\ntwo\nthree");
  EXPECT_TRUE(RunWith(doc, "one").bullet);
  EXPECT_FALSE(RunWith(doc, "two").bullet);
  EXPECT_FALSE(RunWith(doc, "three").bullet);
}

TEST_F(RenderTipTest, RenderingReplacesTheOldContent) {
  Render("<b>old<li>text");
  const QTextDocument& doc = Render("new");
  EXPECT_EQ(Plain(), "new");
  EXPECT_FALSE(RunWith(doc, "new").format.font().bold());
  EXPECT_FALSE(RunWith(doc, "new").bullet);
}

TEST(FontAttributesTest, SegmentsFillTheFields) {
  THtmlFontDef font;
  // Attribute names match in any case with blanks around "=", and Color keeps its quotes. A later
  // parse sets only the fields it names, so Face stays "Arial".
  ParseFontAttributes("<font color=\"red\" FACE = Arial size=3>", font);
  EXPECT_EQ(font.Face, "Arial");
  EXPECT_EQ(font.Size, "3");
  EXPECT_EQ(font.Color, "\"red\"");
  ParseFontAttributes("<font size=5>", font);
  EXPECT_EQ(font.Face, "Arial");
  EXPECT_EQ(font.Size, "5");
}

TEST(SplitAtKeywordsTest, PiecesStartAtEachKeywordInTextOrder) {
  std::vector<std::string> pieces{"kept"};
  // Pieces are appended after the vector's old contents, in the order their keywords appear in the
  // tag, each running up to the next keyword; a tag with no keyword adds nothing.
  SplitAtKeywords("<font size=1 face=x>", {"face", "color", "size"}, pieces);
  EXPECT_EQ(pieces, (std::vector<std::string>{"kept", "size=1 ", "face=x"}));
  SplitAtKeywords("<b>", {"face"}, pieces);
  EXPECT_EQ(pieces.size(), 3u);
}

TEST(DequoteTest, OnePairOfQuotesGoes) {
  // Only one outer pair of quotes is removed. A lone quote gives an empty string, and an opening
  // quote with no partner is kept.
  EXPECT_EQ(Dequote("\"Arial\""), "Arial");
  EXPECT_EQ(Dequote("\"\"x\"\""), "\"x\"");
  EXPECT_EQ(Dequote("\""), "");
  EXPECT_EQ(Dequote("\"open"), "\"open");
  EXPECT_EQ(Dequote(""), "");
}

}  // namespace
}  // namespace lexivane
