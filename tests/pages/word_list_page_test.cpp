#include "pages/word_list_page.h"

#include <QPdfWriter>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "platform/text.h"
#include "tests/pages/page_surface.h"

namespace lexivane {
namespace {

using test::Drawn;
using test::ImagePage;
using test::InkBox;
using test::RecordingPage;

constexpr int kPpi = 96;  // a preview at the screen's resolution
const QColor kOldPicture(120, 160, 200);

struct Entry {
  std::string word, clue;
};

void LoadList(const std::vector<Entry>& entries, const std::string& topic = "Topic") {
  WLTopic = topic;
  WLWordList = {""};
  WLClueList = {""};
  for (const Entry& e : entries) {
    WLWordList.push_back(e.word);
    WLClueList.push_back(e.clue);
  }
  WLWordCount = static_cast<int>(entries.size());
}

// Item i's clue: `tokens` tokens "c<i>t<k>", so every line of it can be
// traced back to its item.
std::string TracedClue(int item, int tokens) {
  std::string clue;
  for (int k = 1; k <= tokens; ++k) {
    clue += (k > 1 ? " c" : "c") + std::to_string(item) + "t" + std::to_string(k);
  }
  return clue;
}

// A list of one-, two- and three-line clues long enough to fill pages.
std::vector<Entry> MixedList(int count) {
  std::vector<Entry> entries;
  for (int i = 1; i <= count; ++i) {
    entries.push_back({"w" + std::to_string(i), TracedClue(i, 1 + (i * 7) % 23 * 5 / 3)});
  }
  return entries;
}

// Plain words, each `inches` wide at the current font or just over.
std::string ClueOfWidth(double inches) {
  std::string clue = "word";
  while (WLTextWidth(clue) < inches) clue += " word";
  return clue;
}

// A recorded text with its top in inches.
struct Placed {
  std::string text;
  double x, top;
};

const Placed* Find(const std::vector<Placed>& texts, const std::string& text) {
  for (const Placed& p : texts) {
    if (p.text == text) return &p;
  }
  return nullptr;
}

// Which item a traced text belongs to: "12. ", "w12" or "c12t3 ..." give 12;
// anything else 0.
int ItemOf(const std::string& text) {
  std::string s = Trim(text);
  if (s.empty()) return 0;
  if (s[0] == 'w' || s[0] == 'c') s.erase(0, 1);
  if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) return 0;
  return std::stoi(s);
}

std::vector<std::string> Tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

std::string RunTool(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

class WordListPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseDefaultSettings();
    test::UseLetterPdfPrinter();
  }

  static double Bottom() { return PageHeightIn - BottomMargin; }

  // The surface stays bound to the module, so widths can be measured after.
  int CountPages() {
    WLPrintMode = kCountPages;
    WLPageNo = 0;
    WLPageCount = 0;
    DrawWordListPage(surface_.painter(), 0, 816, 1056, kCountPages, kPpi, kPpi);
    return WLPageCount;
  }

  std::vector<Placed> PreviewPage(int pageNo) {
    surface_.drawn().clear();
    WLPrintMode = kPreviewPage;
    WLPageNo = pageNo;
    DrawWordListPage(surface_.painter(), pageNo, 816, 1056, kPreviewPage, kPpi, kPpi);
    std::vector<Placed> placed;
    for (const Drawn& d : surface_.texts()) placed.push_back({d.text, d.at.x() / kPpi, d.top / kPpi});
    return placed;
  }

  RecordingPage surface_{kPpi};
};

TEST_F(WordListPageTest, PageCounts) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    int pages;
  };
  std::vector<Entry> fourteenShort, fortyShort;
  for (int i = 1; i <= 14; ++i) fourteenShort.push_back({"w", "c"});
  for (int i = 1; i <= 40; ++i) fortyShort.push_back({"w", "c"});
  // Letter paper, half-inch margins, Arial 14: 0.238 in a line, so the
  // heading takes 0.714 in and each one-line item 0.536 in of the 10 in.
  const std::vector<Case> cases = {
      {"one word", {{"cat", "a pet"}}, 1},
      {"one word, empty clue", {{"cat", ""}}, 1},
      {"a page of short items", fourteenShort, 1},
      {"short items over three pages", fortyShort, 3},
  };
  for (const Case& c : cases) {
    LoadList(c.entries);
    EXPECT_EQ(CountPages(), c.pages) << c.what;
  }
}

// Every item lands whole on one page, in order, above the bottom margin;
// the heading is on page 1 only; a page past the last has nothing on it.
TEST_F(WordListPageTest, ItemsAreSharedOutWholeAcrossThePages) {
  TeacherNameText = "Ms Teacher";
  const int kItems = 60;
  LoadList(MixedList(kItems));
  const int pages = CountPages();
  ASSERT_GE(pages, 3);

  std::map<std::string, int> pageOfToken;
  std::map<int, int> pageOfItem;
  for (int p = 1; p <= pages; ++p) {
    const std::vector<Placed> texts = PreviewPage(p);
    ASSERT_FALSE(texts.empty()) << "page " << p;
    EXPECT_EQ(Find(texts, "Topic") != nullptr, p == 1) << "page " << p;
    EXPECT_EQ(Find(texts, "Ms Teacher") != nullptr, p == 1) << "page " << p;
    for (const Placed& t : texts) {
      EXPECT_LE(t.top + WLLineHeight, Bottom() + 1.0 / kPpi) << t.text << " on page " << p;
      const int item = ItemOf(t.text);
      if (item == 0) continue;
      if (!pageOfItem.count(item)) pageOfItem[item] = p;
      EXPECT_EQ(pageOfItem[item], p) << "item " << item << " is split";
      for (const std::string& token : Tokens(t.text)) {
        EXPECT_EQ(pageOfToken.count(token), 0u) << token << " drawn twice";
        pageOfToken[token] = p;
      }
    }
  }
  EXPECT_TRUE(PreviewPage(pages + 1).empty());

  for (int i = 1; i <= kItems; ++i) {
    ASSERT_TRUE(pageOfItem.count(i)) << "item " << i << " is missing";
    if (i > 1) {
      EXPECT_GE(pageOfItem[i], pageOfItem[i - 1]) << "item " << i;
    }
    for (const std::string& token : Tokens(TracedClue(i, 1 + (i * 7) % 23 * 5 / 3))) {
      EXPECT_EQ(pageOfToken.count(token), 1u) << token << " lost";
    }
  }
}

TEST_F(WordListPageTest, ColumnsHangingIndentAndItemSpacing) {
  LoadList({{"a", "one line"}, {"longestword", ""}, {"b", ""}, {"c", "last"}});
  PreviewPage(1);  // sets the font, so clues can be sized to the column
  WLClueList.at(2) = "second " + ClueOfWidth(ClueWidth * 2.2);  // three lines
  const std::vector<Placed> texts = PreviewPage(1);

  const double lh = WLLineHeight;
  const double wordX = Find(texts, "a")->x;
  const Placed* one = Find(texts, "one line");
  const Placed* second = Find(texts, " 2. ");
  ASSERT_TRUE(one && second);
  // The clue column starts 0.2 in right of the widest word.
  EXPECT_NEAR(one->x, wordX + WLTextWidth("longestword") + 0.2, 1.0 / kPpi);
  EXPECT_NEAR(Find(texts, "b")->x, wordX, 1e-9);

  std::vector<const Placed*> clue2;
  for (const Placed& t : texts) {
    if (t.text.starts_with("second") || (t.text.starts_with("word") && t.x > wordX)) {
      clue2.push_back(&t);
    }
  }
  ASSERT_EQ(clue2.size(), 3u);
  EXPECT_NEAR(clue2[0]->x, one->x, 1e-9);
  EXPECT_NEAR(clue2[1]->x, one->x + 0.2, 1.0 / kPpi);  // hanging indent...
  EXPECT_NEAR(clue2[2]->x, clue2[1]->x, 1e-9);         // ...kept to the end

  // A one-line clue is followed by the item space and 0.06 in; a longer one
  // by nothing; an empty clue still takes its line.
  const double first = Find(texts, " 1. ")->top;
  EXPECT_NEAR(second->top - first, lh + WLBodySpace + 0.06, 1.0 / kPpi);
  EXPECT_NEAR(Find(texts, " 3. ")->top - second->top, 3 * lh, 1.0 / kPpi);
  EXPECT_NEAR(Find(texts, " 4. ")->top - Find(texts, " 3. ")->top, lh + WLBodySpace + 0.06,
              1.0 / kPpi);
}

TEST_F(WordListPageTest, HeadingIsCentredOnThePaperAndAnEmptyNameKeepsItsLine) {
  LeftMargin = 2.0f;  // centring between the margins would show
  TeacherNameText = "";
  for (const char* topic : {"Animals of the Farm", "Water is H<sub>2</sub>O"}) {
    LoadList({{"w", "c"}}, topic);
    const std::vector<Placed> texts = PreviewPage(1);
    ASSERT_GE(texts.size(), 2u);
    // Everything before the first item is the topic, in one or more pieces.
    double left = PageWidthIn, right = 0;
    for (const Placed& t : texts) {
      if (t.text == " 1. ") break;
      left = std::min(left, t.x);
      right = std::max(right, t.x + WLTextWidth(t.text));
    }
    EXPECT_NEAR((left + right) / 2, PageWidthIn / 2, 1.0 / kPpi) << topic;
    EXPECT_NEAR(texts.front().top, TopMargin, 1.0 / kPpi) << topic;
    const Placed* first = Find(texts, " 1. ");
    EXPECT_NEAR(first->top, TopMargin + 2 * WLLineHeight + WLHeadSpace, 1.0 / kPpi) << topic;
    EXPECT_NEAR(first->x, 2.0, 1.0 / kPpi) << topic;
  }
}

// A topic of a hundred characters is wider than the paper at 14 points and
// more: it wraps, every line centred on the paper and inside both margins,
// and the name and the items follow its last line.
TEST_F(WordListPageTest, LongTopicWrapsInsideTheMargins) {
  const std::string topic =
      "Animals of the African savanna, its rivers and its lakes, and the birds that fly above "
      "them";
  TeacherNameText = "Ms Brown";
  const std::vector<std::pair<float, float>> margins = {{1.0f, 1.0f}, {1.5f, 0.5f}};
  for (int points : {14, 24}) {
    for (const auto& [left, right] : margins) {
      SCOPED_TRACE(std::to_string(points) + " pt, margins " + std::to_string(left) + " / " +
                   std::to_string(right));
      WLFontSize = points;
      LeftMargin = left;
      RightMargin = right;
      LoadList({{"lion", "A big cat"}}, topic);
      const std::vector<Placed> texts = PreviewPage(1);
      ASSERT_GT(WLTextWidth(topic), PageWidthIn - LeftMargin - RightMargin);
      std::string joined;
      std::size_t lines = 0;
      for (; lines < texts.size() && texts[lines].text != TeacherNameText; ++lines) {
        const Placed& t = texts[lines];
        SCOPED_TRACE(t.text);
        const double width = WLTextWidth(t.text);
        EXPECT_GE(t.x, LeftMargin - 1.0 / kPpi);
        EXPECT_LE(t.x + width, PageWidthIn - RightMargin + 1.0 / kPpi);
        EXPECT_NEAR(t.x + width / 2, PageWidthIn / 2, 1.0 / kPpi);
        EXPECT_NEAR(t.top, TopMargin + lines * WLLineHeight, 1.0 / kPpi);
        joined += (lines ? " " : "") + t.text;
      }
      EXPECT_EQ(joined, topic);
      ASSERT_GT(lines, 1u);
      const Placed* name = Find(texts, TeacherNameText);
      ASSERT_NE(name, nullptr);
      EXPECT_NEAR(name->top, TopMargin + lines * WLLineHeight, 1.0 / kPpi);
      const Placed* first = Find(texts, " 1. ");
      ASSERT_NE(first, nullptr);
      EXPECT_NEAR(first->top, TopMargin + (lines + 1) * WLLineHeight + WLHeadSpace, 1.0 / kPpi);
    }
  }
}

// No ink of the long topic lies outside the margins, on the preview or on a
// printer page of its own resolution.
TEST_F(WordListPageTest, LongTopicLeavesNoInkOutsideTheMargins) {
  const std::string topic =
      "Animals of the African savanna, its rivers and its lakes, and the birds that fly above "
      "them";
  for (int points : {14, 24}) {
    for (const auto& [mode, ppi] : {std::pair{kPreviewPage, 96}, std::pair{kPrinterPage, 150}}) {
      SCOPED_TRACE(std::to_string(points) + " pt, mode " + std::to_string(mode));
      WLFontSize = points;
      LoadList({{"lion", "A big cat"}}, topic);
      ImagePage page(ppi);
      WLPrintMode = mode;
      WLPageNo = 1;
      DrawWordListPage(page.painter(), 1, 0, 0, mode, ppi, ppi);
      const QImage& image = page.Finish();
      const int left = static_cast<int>(LeftMargin * ppi);
      const int right = static_cast<int>((PageWidthIn - RightMargin) * ppi) + 1;
      const int height = static_cast<int>(WLCurY * ppi);
      ASSERT_FALSE(InkBox(image, QRect(left, 0, right - left, height)).isEmpty());
      EXPECT_TRUE(InkBox(image, QRect(0, 0, left, height)).isEmpty());
      const QRect past = InkBox(image, QRect(right + 1, 0, image.width() - right - 1, height));
      EXPECT_TRUE(past.isEmpty()) << "ink up to x = " << past.right() << ", the margin at " << right;
    }
  }
}

// From item 100 the number is wider than "99. "; the word column makes room.
TEST_F(WordListPageTest, ThreeDigitNumbersStayClearOfTheirWords) {
  struct Case {
    int items;
    const char* last;
  };
  for (const Case& c : {Case{99, "99. "}, Case{100, "100. "}, Case{120, "120. "}}) {
    std::vector<Entry> entries(c.items, Entry{"word", "c"});
    entries.back().word = "last";
    LoadList(entries);
    const int pages = CountPages();
    const std::vector<Placed> texts = PreviewPage(pages);
    const Placed* number = Find(texts, c.last);
    const Placed* word = Find(texts, "last");
    ASSERT_TRUE(number && word) << c.items;
    EXPECT_LE(number->x + WLTextWidth(Trim(c.last)), word->x) << c.items;
    // Below 100 items the column is that of "99. ", so single digits line up
    // (to the pixel each position is rounded to).
    if (c.items < 100) {
      EXPECT_NEAR(word->x - number->x, WLTextWidth("99. "), 1.0 / kPpi);
    }
  }
}

// Just below two lines from the bottom a one-line clue still fits, a clue
// that wraps starts the next page, and a long clue never runs off the page.
TEST_F(WordListPageTest, BreakBeforeAClueThatWouldNotFitWhole) {
  LoadList({{"w", "c"}});
  CountPages();  // sets the font and the columns
  const double lh = WLLineHeight;
  const std::string oneLine = "fits";
  const std::string twoLines = ClueOfWidth(ClueWidth * 1.5);
  const std::string fourLines = ClueOfWidth(ClueWidth * 3.5);
  struct Case {
    const char* what;
    double y;
    const std::string& next;
    bool breaks;
  };
  const std::vector<Case> cases = {
      {"two lines left, two-line clue", Bottom() - 2 * lh, twoLines, false},
      {"just under two lines, one-line clue", Bottom() - 2 * lh + 0.01, oneLine, false},
      {"just under two lines, two-line clue", Bottom() - 2 * lh + 0.01, twoLines, true},
      {"one line left, one-line clue", Bottom() - lh, oneLine, false},
      {"under one line, one-line clue", Bottom() - lh + 0.01, oneLine, true},
      {"two lines left, four-line clue", Bottom() - 2 * lh, fourLines, true},
      {"four lines left, four-line clue", Bottom() - 4 * lh - 0.01, fourLines, false},
      {"mid page, four-line clue", 3.0, fourLines, false},
  };
  for (const Case& c : cases) {
    WLPrintMode = kCountPages;
    WLPageCounter = 1;
    WLCurY = c.y;
    CheckWLPageBreak(c.next);
    EXPECT_EQ(WLPageCounter, c.breaks ? 2 : 1) << c.what;
    EXPECT_DOUBLE_EQ(WLCurY, c.breaks ? TopMargin : c.y) << c.what;
  }
}

TEST_F(WordListPageTest, BreakEndsTheLayoutOnceTheWantedPageIsDone) {
  LoadList({{"w", "c"}});
  CountPages();
  struct Case {
    int mode, wanted;
    int counter, stop;
    bool newPage;
  };
  const std::vector<Case> cases = {
      {kPreviewPage, 1, 2, 1, false},
      {kPrinterPage, 1, 1, 1, false},
      {kPreviewPage, 2, 2, 0, true},
      {kPrinterPage, 2, 2, 0, true},
      {kCountPages, 0, 2, 0, true},
  };
  for (const Case& c : cases) {
    WLPrintMode = c.mode;
    WLPageNo = c.wanted;
    WLPageCounter = 1;
    WLStop = 0;
    WLCurY = Bottom();
    CheckWLPageBreak("next");
    EXPECT_EQ(WLPageCounter, c.counter) << c.mode << "/" << c.wanted;
    EXPECT_EQ(WLStop, c.stop) << c.mode << "/" << c.wanted;
    EXPECT_EQ(WLCurY == TopMargin, c.newPage) << c.mode << "/" << c.wanted;
  }
}

// A clue that would wrap near the foot of page 1 opens page 2 whole.
TEST_F(WordListPageTest, WrappingClueNearTheFootMovesToTheNextPage) {
  std::vector<Entry> entries(17, Entry{"w", "c"});
  LoadList(entries);
  ASSERT_EQ(CountPages(), 1) << "the short items fill page 1";
  const double lastTop = Find(PreviewPage(1), "17. ")->top;
  ASSERT_GT(lastTop + WLLineHeight + WLBodySpace + 0.06, Bottom() - 2 * WLLineHeight);

  entries.push_back({"long", ClueOfWidth(ClueWidth * 1.5)});
  LoadList(entries);
  EXPECT_EQ(CountPages(), 2);
  const std::vector<Placed> page2 = PreviewPage(2);
  ASSERT_FALSE(page2.empty());
  EXPECT_EQ(page2.front().text, "18. ");
  EXPECT_NEAR(page2.front().top, TopMargin, 1.0 / kPpi);
  EXPECT_EQ(Find(PreviewPage(1), "18. "), nullptr);
}

// A word that leaves the clue column no width still lays out, a character
// a line.
TEST_F(WordListPageTest, NoRoomForClueGivesOneCharacterLines) {
  LoadList({{std::string(120, 'W'), "abc"}});
  EXPECT_EQ(CountPages(), 1);
  const std::vector<Placed> texts = PreviewPage(1);
  EXPECT_LT(ClueWidth, 0.0);
  for (const char* line : {"a", "b", "c"}) EXPECT_NE(Find(texts, line), nullptr) << line;
}

TEST_F(WordListPageTest, EmptyListDrawsNothingAtAll) {
  LoadList({});
  for (int mode : {kCountPages, kPreviewPage, kPrinterPage}) {
    ImagePage page(40, kOldPicture);
    WLPrintMode = mode;
    WLPageNo = mode == kCountPages ? 0 : 1;
    WLPageCount = 7;
    DrawWordListPage(page.painter(), 1, 340, 440, mode, 40, 40);
    const QImage image = page.Finish();
    EXPECT_EQ(InkBox(image, [](QRgb p) { return p != kOldPicture.rgb(); }), QRect()) << mode;
    EXPECT_EQ(WLPageCount, 7) << "an empty list is not counted";
  }
}

// The page is cleared whatever is drawn; ink lands only on the wanted page.
TEST_F(WordListPageTest, InkOnlyOnTheWantedPage) {
  LoadList(MixedList(40));
  const int pages = CountPages();
  ASSERT_GE(pages, 2);
  struct Case {
    int mode, wanted;
    bool ink;
  };
  const std::vector<Case> cases = {
      {kCountPages, 0, false}, {kPreviewPage, 1, true},         {kPreviewPage, 2, true},
      {kPrinterPage, 2, true}, {kPreviewPage, pages + 1, false},
  };
  for (const Case& c : cases) {
    ImagePage page(48, kOldPicture);
    WLPrintMode = c.mode;
    WLPageNo = c.wanted;
    DrawWordListPage(page.painter(), c.wanted, 408, 528, c.mode, 48, 48);
    const QImage image = page.Finish();
    EXPECT_EQ(InkBox(image, [](QRgb p) { return p == kOldPicture.rgb(); }), QRect())
        << "cleared, mode " << c.mode;
    EXPECT_EQ(!InkBox(image).isEmpty(), c.ink) << c.mode << "/" << c.wanted;
    EXPECT_EQ(WLPageCount, pages) << "only a counting pass stores the count";
  }
}

// Printer pages, at the printer's own pixels per inch, hold every item once,
// whole and in order, and nothing after the last item.
TEST_F(WordListPageTest, PrintedPagesHoldEveryItemWholeAndOnce) {
  const int kItems = 45;
  LoadList(MixedList(kItems));
  const int kSheets = CountPages() + 2;

  const std::string pdf = (test::TempHome() / "list.pdf").string();
  {
    QPdfWriter writer(QString::fromStdString(pdf));
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    QPainter painter(&writer);
    painter.translate(-0.25 * 600, -0.25 * 600);  // the layout's origin is the paper's corner
    const int ppiX = 600;
    const int ppiY = 600;
    for (int p = 1; p <= kSheets; ++p) {
      if (p > 1) writer.newPage();
      WLPrintMode = kPrinterPage;
      WLPageNo = p;
      DrawWordListPage(painter, p, writer.width(), writer.height(), kPrinterPage, ppiX, ppiY);
    }
  }
  ASSERT_NE(RunTool("pdfinfo " + pdf).find("Pages:           " + std::to_string(kSheets)),
            std::string::npos);

  std::vector<int> words;
  std::map<int, int> pageOfItem;
  int lastInkedPage = 0;
  for (int p = 1; p <= kSheets; ++p) {
    const std::string text = RunTool("pdftotext -f " + std::to_string(p) + " -l " +
                                     std::to_string(p) + " " + pdf + " -");
    for (const std::string& token : Tokens(text)) {
      const int item = ItemOf(token);
      if (item == 0) continue;
      lastInkedPage = p;
      if (token.starts_with("w")) words.push_back(item);
      if (!pageOfItem.count(item)) pageOfItem[item] = p;
      EXPECT_EQ(pageOfItem[item], p) << token << " split from its item";
    }
  }
  std::vector<int> expected(kItems);
  for (int i = 0; i < kItems; ++i) expected[i] = i + 1;
  EXPECT_EQ(words, expected);
  EXPECT_GE(lastInkedPage, 3);
  EXPECT_LT(lastInkedPage, kSheets) << "pages past the last item stay blank";
}

}  // namespace
}  // namespace lexivane
