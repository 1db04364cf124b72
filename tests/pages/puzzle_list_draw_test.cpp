#include "pages/puzzle_list_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/grid_size.h"
#include "pages/activity_drawers.h"
#include "pages/puzzle_grid_draw.h"
#include "tests/pages/page_surface.h"
#include "tests/pages/puzzle_fixture.h"

namespace lexivane {
namespace {

using test::RecordingPage;

constexpr int kPpi = 100;

// One line of the list as drawn: its page, column (from 0), top and text.
struct ListLine {
  int page;
  int column;
  double top;
  std::string text;
  double left = 0;  // inches
};

class PuzzleListDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseDefaultSettings();
    test::UseLetterPdfPrinter();
    WLTopic = "Animals";
  }

  static double ColumnWidth() {
    const int k = std::clamp(CWPClueCol, 1, 4);
    return (PageWidthIn - LeftMargin - RightMargin - (k - 1) * Gutter) / k;
  }

  // Counts the pages, then draws each one and keeps the list's lines, in
  // reading order: page by page, column after column, top down.
  static std::vector<ListLine> DrawAllPages(int* pageCount = nullptr) {
    const int pages = test::CountActivityPages(kPpi);
    if (pageCount != nullptr) *pageCount = pages;
    std::vector<ListLine> lines;
    for (int pageNo = 1; pageNo <= pages + 1; ++pageNo) {
      RecordingPage page(kPpi);
      ActPageNo = pageNo;
      DrawActivityPage(page.painter(), pageNo, 850, 1100, kPreviewPage, kPpi, kPpi);
      const double gridBottom = GridY0 + CellH / 4 + PuzGridRows * CellH;
      for (const test::Drawn& d : page.texts()) {
        const double top = d.top / kPpi;
        if (pageNo == 1 && top < gridBottom) continue;  // heading and grid
        const double x = d.at.x() / kPpi;
        const int column = static_cast<int>(std::lround((x - LeftMargin) / (ColumnWidth() + Gutter)));
        lines.push_back({pageNo, column, top, d.text, x});
      }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const ListLine& a, const ListLine& b) {
      if (a.page != b.page) return a.page < b.page;
      if (a.column != b.column) return a.column < b.column;
      return a.top < b.top - 0.001;
    });
    return lines;
  }

  static std::vector<std::string> Texts(const std::vector<ListLine>& lines) {
    std::vector<std::string> out;
    for (const ListLine& l : lines) out.push_back(l.text);
    return out;
  }

  // How an entry's first line begins.
  static std::string EntryNumber(int n) { return (n < 10 ? "  " : "") + std::to_string(n) + ". "; }

  // The first line of each entry, leaving out the wrapped lines.
  static std::vector<std::string> EntryStarts(const std::vector<ListLine>& lines, std::size_t indent) {
    std::vector<std::string> out;
    for (const ListLine& l : lines) {
      if (l.text.compare(0, indent, std::string(indent, ' ')) != 0) out.push_back(l.text);
    }
    return out;
  }
};

TEST_F(PuzzleListDrawTest, CrosswordEntriesAndHeadings) {
  struct Case {
    std::string across, down;  // settings Inst37 and Inst38
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"", "", {"Across", "  7. A pet that purrs", "12. BYES", "Down", "  1.", "  2. Part of a foot"}},
      {"Horizontal", "Vertical",
       {"Horizontal", "  7. A pet that purrs", "12. BYES", "Vertical", "  1.", "  2. Part of a foot"}},
  };
  for (const Case& c : cases) {
    test::UseSmallLayout(kActCrossword);
    CWPClueCol = 1;
    PuzAcrossNum[1] = 7;
    PuzAcrossNum[2] = 12;
    PuzPlacedClues[4] = "";     // no clue: the word itself
    PuzPlacedClues[2] = "   ";  // blanks only: just the number
    PuzPlacedClues[1] = " \tA pet that purrs  ";
    InstList.at(37) = c.across;
    InstList.at(38) = c.down;
    EXPECT_EQ(Texts(DrawAllPages()), c.expected);
  }
}

TEST_F(PuzzleListDrawTest, WrappedLinesAreIndentedAndLoseNothing) {
  struct Case {
    int activity;
    std::string indent;
  };
  for (const Case& c : std::vector<Case>{{kActCrossword, "      "}, {kActKrissKrossClues, "   "}}) {
    SCOPED_TRACE(c.activity);
    test::UseSmallLayout(c.activity);
    CWPClueCol = 4;
    const std::string clue = "A very long clue that cannot fit in one narrow column of four";
    PuzPlacedClues[1] = clue;
    ActAuxList[1] = clue;
    const std::vector<ListLine> lines = DrawAllPages();
    std::string joined;
    int continuation = 0;
    for (const ListLine& l : lines) {
      if (l.text.find("A very") != std::string::npos) {
        joined = l.text.substr(l.text.find("A very"));
      } else if (!joined.empty() && l.text.compare(0, c.indent.size(), c.indent) == 0 &&
                 l.text[c.indent.size()] != ' ') {
        joined += " " + l.text.substr(c.indent.size());
        ++continuation;
      } else if (!joined.empty()) {
        break;
      }
    }
    EXPECT_GT(continuation, 0);
    EXPECT_EQ(joined, clue);
  }
}

// A digit is as wide as two blanks, so six blanks put a wrapped line under
// the clue's text after "  7. " and "12. "; a three-digit number needs two
// more.
TEST_F(PuzzleListDrawTest, WrappedLinesLineUpUnderTheClueForEveryNumberWidth) {
  const std::string clue = "A very long clue that cannot fit in one narrow column of four";
  for (const auto& [number, indent] : std::vector<std::pair<int, std::size_t>>{{7, 6}, {12, 6}, {100, 8}}) {
    SCOPED_TRACE(number);
    test::UseSmallLayout(kActCrossword);
    CWPClueCol = 4;
    PuzAcrossNum[1] = number;
    PuzPlacedClues[1] = clue;
    const std::vector<std::string> texts = Texts(DrawAllPages());
    const auto first = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
      return t.find("A very") != std::string::npos;
    });
    ASSERT_NE(first, texts.end());
    ASSERT_EQ(first->rfind(EntryNumber(number) + "A very", 0), 0u) << *first;
    std::string joined = first->substr(EntryNumber(number).size());
    // The entry's wrapped lines run until the next entry or heading.
    for (auto it = first + 1; it != texts.end() && it->rfind("      ", 0) == 0; ++it) {
      EXPECT_EQ(it->find_first_not_of(' '), indent) << *it;
      joined += " " + it->substr(std::min(indent, it->size()));
    }
    EXPECT_EQ(joined, clue);
  }
}

TEST_F(PuzzleListDrawTest, ColumnTooNarrowForTheIndentStillEnds) {
  for (int activity : {kActCrossword, kActKrissKrossWords}) {
    test::UseSmallLayout(activity);
    CWPClueCol = 4;
    LeftMargin = 4.0f;
    RightMargin = 4.0f;
    Gutter = 0.1f;  // columns of 0.05 in, narrower than one letter
    std::string letters;
    for (const ListLine& l : DrawAllPages()) {
      for (char ch : l.text) {
        if (ch != ' ') letters += ch;
      }
    }
    const std::string expected = activity == kActCrossword
                                     ? "Across1.Apetthatpurrs3.FarewellsDown1.Ayoungbear2.Partofafoot"
                                     : "BYESCATCUBTOE";
    EXPECT_EQ(letters, expected) << activity;
  }
}

TEST_F(PuzzleListDrawTest, NineBankLinesInTwoColumnsFillTheSecondWithAnEmptyLine) {
  test::UseSmallLayout(kActKrissKrossWords);
  ActAuxList = {"", "ANT", "BEE", "CAT", "DOG", "EEL", "FOX", "GNU", "HEN", "YAK"};
  PuzPlacedCount = 9;
  const std::vector<ListLine> lines = DrawAllPages();
  EXPECT_EQ(ActListRows, 5);
  ASSERT_EQ(Texts(lines), (std::vector<std::string>{"ANT", "BEE", "CAT", "DOG", "EEL", "FOX", "GNU", "HEN", "YAK"}));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].column, i < 5 ? 0 : 1) << lines[i].text;
    EXPECT_DOUBLE_EQ(lines[i].top, lines[i % 5].top) << "rows share their y: " << lines[i].text;
  }
}

TEST_F(PuzzleListDrawTest, DownHeadingClosingTheFirstColumnIsFollowedByAnEmptyLine) {
  test::UseSmallLayout(kActCrossword);
  // Across, 2 entries, Down, 3 entries: 7 lines, 4 rows, the Down heading
  // at position 4 would close the first column.
  PuzPlacedWords.push_back("YAK");
  PuzPlacedClues.push_back("A shaggy ox");
  PuzDownCount = 3;
  PuzDownNum[3] = 4;
  PuzDownWord[3] = 5;
  const std::vector<ListLine> lines = DrawAllPages();
  EXPECT_EQ(ActListRows, 5);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3].text, "Down");
  EXPECT_EQ(lines[3].column, 0);
  EXPECT_EQ(lines[4].text, "  1. A young bear");
  EXPECT_EQ(lines[4].column, 1);
  EXPECT_DOUBLE_EQ(lines[4].top, lines[0].top);
}

// Headings the teacher typed, longer than a column of any count, and wider
// than A4 paper with its margins at 16 points.
const std::string kLongAcross =
    "Across: find the word that fits each clue below and write it in the squares from left "
    "to right";
const std::string kLongDown =
    "Down: find the word that fits each clue below and write it in the squares from the top "
    "to the bottom";

// The heading lines of the list, read in order, joined: those before the
// first entry and those after the Across entries.
std::pair<std::string, std::string> JoinedHeadings(const std::vector<ListLine>& lines) {
  std::string across, down;
  bool entriesSeen = false;
  for (const ListLine& l : lines) {
    if (l.text.empty() || l.text[0] == ' ') {
      entriesSeen = true;
      continue;
    }
    std::string& heading = entriesSeen ? down : across;
    heading += (heading.empty() ? "" : " ") + l.text;
  }
  return {across, down};
}

// Long Across and Down headings wrap within their column, like a clue, and
// lose nothing; no line crosses into the gutter or past the right margin.
TEST_F(PuzzleListDrawTest, LongHeadingsWrapInsideTheirColumn) {
  for (int columns = 1; columns <= 4; ++columns) {
    SCOPED_TRACE(std::to_string(columns) + " columns");
    test::UseSmallLayout(kActCrossword);
    PageWidthIn = 8.27f;  // A4
    PageHeightIn = 11.69f;
    CWCFontSize = 16;
    CWPClueCol = columns;
    InstList.at(37) = kLongAcross;
    InstList.at(38) = kLongDown;
    const std::vector<ListLine> lines = DrawAllPages();
    ASSERT_GT(ActTextWidth(kLongAcross), PageWidthIn - LeftMargin - RightMargin);
    EXPECT_EQ(JoinedHeadings(lines), std::make_pair(kLongAcross, kLongDown));
    for (const ListLine& l : lines) {
      const double columnRight = LeftMargin + l.column * (ColumnWidth() + Gutter) + ColumnWidth();
      // The line starts on a whole pixel.
      EXPECT_LE(l.left + ActTextWidth(l.text), columnRight + 1.0 / kPpi) << l.text;
      EXPECT_LT(l.column, columns) << l.text;
    }
  }
}

// The same on the drawn pictures, at the preview's resolutions and a
// printer's: no ink in a gutter or past the right margin.
TEST_F(PuzzleListDrawTest, LongHeadingsLeaveNoInkInTheGuttersOrPastTheMargin) {
  test::UseSmallLayout(kActCrossword);
  CWCFontSize = 16;
  InstList.at(37) = kLongAcross;
  InstList.at(38) = kLongDown;
  for (int columns = 1; columns <= 4; ++columns) {
    CWPClueCol = columns;
    for (const auto& [mode, ppi] : {std::pair{kPreviewPage, 48}, std::pair{kPreviewPage, 96},
                                    std::pair{kPrinterPage, 150}}) {
      SCOPED_TRACE(std::to_string(columns) + " columns, " + std::to_string(ppi) + " ppi");
      test::CountActivityPages(ppi);
      const QImage image = test::RenderActivityPage(ppi, mode);
      // Below the grid and its frame, 0.01 in outside it.
      const double gridBottom = GridY0 + CellH / 4 + PuzGridRows * CellH + 0.05;
      const int top = static_cast<int>(gridBottom * ppi);
      const int height = image.height() - top;
      std::vector<std::pair<double, double>> clear;  // from, to in inches
      for (int m = 0; m < columns; ++m) {
        const double right = LeftMargin + m * (ColumnWidth() + Gutter) + ColumnWidth();
        clear.emplace_back(right, m + 1 < columns ? right + Gutter : 8.5);
      }
      for (const auto& [from, to] : clear) {
        const int x = static_cast<int>(from * ppi) + 2;
        const QRect ink = test::InkBox(image, QRect(x, top, static_cast<int>(to * ppi) - x - 1, height));
        EXPECT_TRUE(ink.isEmpty()) << "ink from x = " << ink.left() << " to " << ink.right()
                                   << ", the column ends at " << x - 2;
      }
      const int left = static_cast<int>(LeftMargin * ppi);
      EXPECT_FALSE(test::InkBox(image, QRect(left, top, 2 * ppi, height)).isEmpty());
    }
  }
}

// A wrapped Down heading that the end of the first of two columns would
// split starts the second column, whole, above its entries.
TEST_F(PuzzleListDrawTest, DownHeadingSplitByTheColumnEndStartsTheSecondColumn) {
  test::UseSmallLayout(kActCrossword);
  // Across, 2 entries, a Down heading of two lines, 2 entries: 7 lines in
  // 4 rows, and the first column would end after the heading's first line.
  InstList.at(38) = "Down: these words run from their numbered squares to the foot";
  const std::vector<ListLine> lines = DrawAllPages();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3].text + " " + lines[4].text, InstList.at(38));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].column, i < 3 ? 0 : 1) << lines[i].text;
  }
  // The heading's first line is level with the Across heading.
  for (std::size_t i = 3; i < 6; ++i) EXPECT_NEAR(lines[i].top, lines[i - 3].top, 1e-9) << lines[i].text;
  EXPECT_EQ(lines[5].text, "  1. A young bear");
  EXPECT_EQ(ActListRows, 4);
}

TEST_F(PuzzleListDrawTest, SeveralColumnsKeepOnPageOneWhatOneColumnCannot) {
  test::UseSmallLayout(kActCrossword);
  test::AddAcrossEntries(50);
  for (std::size_t i = 5; i < PuzPlacedClues.size(); ++i) PuzPlacedClues[i] = "Short clue";
  CWPClueCol = 1;  // 54 lines: too long for one column below the grid
  EXPECT_EQ(test::CountActivityPages(kPpi), 2);
  for (int columns : {3, 4}) {
    CWPClueCol = columns;
    int pages = 0;
    const std::vector<ListLine> lines = DrawAllPages(&pages);
    EXPECT_EQ(pages, 1) << columns;
    EXPECT_EQ(lines.back().column, columns - 1);
    EXPECT_EQ(lines.front().text, "Across");
    EXPECT_EQ(lines.back().text, "  2. Part of a foot");
  }
}

TEST_F(PuzzleListDrawTest, PagesCountedAndDrawnAlike) {
  struct Case {
    std::string name;
    int extraEntries;
    bool tallGridOnShortPaper;
    int pages;
  };
  const std::vector<Case> cases = {
      {"fits on page 1", 0, false, 1},
      {"continues on page 2", 50, false, 2},
      {"grid pushes the list to page 2", 0, true, 2},
      {"grid, list and its continuation", 50, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::UseSmallLayout(kActCrossword);
    test::AddAcrossEntries(c.extraEntries);
    if (c.tallGridOnShortPaper) {
      PuzBottom = 25;
      CWPFontSize = 8;
      PageHeightIn = 7.0f;
    }
    int pages = 0;
    const std::vector<ListLine> lines = DrawAllPages(&pages);
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(lines.front().page, c.tallGridOnShortPaper ? 2 : 1);
    if (c.tallGridOnShortPaper) {
      EXPECT_NEAR(lines.front().top, TopMargin, 0.011) << "the list starts page 2 at the top";
    }
    EXPECT_EQ(lines.back().page, c.pages) << "the last page counted holds the list's end";
    // Read page by page and column after column, the entries come in order.
    std::vector<std::string> starts = EntryStarts(lines, 6);
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(c.extraEntries) + 6);
    EXPECT_EQ(starts[0], "Across");
    EXPECT_EQ(starts[1], "  1. A pet that purrs");
    for (int i = 0; i < c.extraEntries; ++i) {
      EXPECT_EQ(starts[3 + i].rfind(EntryNumber(4 + i), 0), 0u) << starts[3 + i];
    }
    EXPECT_EQ(starts[starts.size() - 3], "Down");
  }
}

TEST_F(PuzzleListDrawTest, ContinuationPageHoldsTheRestOfEveryColumn) {
  test::UseSmallLayout(kActCrossword);
  test::AddAcrossEntries(50);
  const std::vector<ListLine> lines = DrawAllPages();
  auto rows = [&lines](int page, int column) {
    return std::count_if(lines.begin(), lines.end(), [&](const ListLine& l) {
      return l.page == page && l.column == column;
    });
  };
  // Page 1 has R rows in both columns, page 2 the remaining T - R rows.
  const auto onPageOne = rows(1, 0);
  EXPECT_EQ(rows(1, 1), onPageOne);
  EXPECT_EQ(ActLinesDone, 2 * onPageOne);
  EXPECT_EQ(onPageOne + rows(2, 0), ActListRows);
  EXPECT_LE(rows(2, 1), rows(2, 0));
  const auto secondPage =
      std::find_if(lines.begin(), lines.end(), [](const ListLine& l) { return l.page == 2; });
  ASSERT_NE(secondPage, lines.end());
  EXPECT_NEAR(secondPage->top, TopMargin, 0.011);
}

TEST_F(PuzzleListDrawTest, VeryLongListGoesOnOverAsManyPagesAsItNeeds) {
  test::UseSmallLayout(kActCrossword);
  test::AddAcrossEntries(150);
  int pages = 0;
  const std::vector<ListLine> lines = DrawAllPages(&pages);
  EXPECT_GT(pages, 3);
  EXPECT_EQ(lines.back().page, pages);
  const std::vector<std::string> starts = EntryStarts(lines, 6);
  ASSERT_EQ(starts.size(), 156u) << "every entry is drawn once";
  for (int i = 0; i < 150; ++i) {
    EXPECT_EQ(starts[3 + i].rfind(EntryNumber(4 + i), 0), 0u) << starts[3 + i];
  }
  EXPECT_EQ(starts.back(), "  2. Part of a foot");
  const double secondColumn = LeftMargin + ColumnWidth() + Gutter;
  for (const ListLine& l : lines) {
    EXPECT_LE(l.top + ActLineHeight, PageHeightIn - BottomMargin + 1e-9) << l.page << " " << l.text;
    EXPECT_TRUE(l.column == 0 || l.column == 1) << l.text;
    if (l.page > 1) {
      EXPECT_GE(l.top, TopMargin - 0.011) << l.text;
    }
  }
  EXPECT_GT(secondColumn, LeftMargin);
}

TEST_F(PuzzleListDrawTest, FirstLetterBankHasTallerRows) {
  auto bank = [](int lines) {
    StringList out = {""};
    for (int i = 0; i < lines; ++i) out.push_back("W_____ (" + std::to_string(i + 10) + ")");
    return out;
  };
  std::map<int, double> step;
  std::map<int, int> pages;
  for (int activity : {kActKrissKrossClues, kActKrissKrossFirstLetter, kActKrissKrossWords}) {
    test::UseSmallLayout(activity);
    CWPClueCol = 1;
    ActAuxList = bank(30);
    PuzPlacedCount = 30;
    const std::vector<ListLine> lines = DrawAllPages(&pages[activity]);
    step[activity] = lines[1].top - lines[0].top;
  }
  EXPECT_NEAR(step[kActKrissKrossFirstLetter] - step[kActKrissKrossClues], 0.05, 0.011);
  EXPECT_NEAR(step[kActKrissKrossWords], step[kActKrissKrossClues], 1e-9);
  EXPECT_EQ(pages[kActKrissKrossClues], 1);
  EXPECT_EQ(pages[kActKrissKrossWords], 1);
  EXPECT_EQ(pages[kActKrissKrossFirstLetter], 2);
}

TEST_F(PuzzleListDrawTest, BankShorterThanThePlacedWordsShowsWhatItHolds) {
  const std::vector<StringList> banks = {{"", "CAT"}, {""}, {}};
  for (const StringList& bank : banks) {
    test::UseSmallLayout(kActKrissKrossWords);
    ActAuxList = bank;  // PuzPlacedCount stays 4
    const std::vector<std::string> expected(bank.size() > 1 ? 1 : 0, "CAT");
    EXPECT_EQ(Texts(DrawAllPages()), expected) << bank.size();
  }
}

TEST_F(PuzzleListDrawTest, ClueColumnsOutsideOneToFourAreKeptInRange) {
  for (const auto& [setting, columns] : std::vector<std::pair<int, int>>{{0, 1}, {-3, 1}, {9, 4}}) {
    test::UseSmallLayout(kActKrissKrossWords);
    CWPClueCol = setting;
    const std::vector<ListLine> lines = DrawAllPages();
    ASSERT_EQ(Texts(lines), (std::vector<std::string>{"BYES", "CAT", "CUB", "TOE"}));
    EXPECT_EQ(lines.back().column, columns - 1) << setting;
  }
}

}  // namespace
}  // namespace lexivane
