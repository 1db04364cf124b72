#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/layout_list_maker.h"
#include "tests/engine/layout_test_support.h"

namespace lexivane {
namespace {

class Fingerprint {
 public:
  void Add(std::int64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      hash_ = (hash_ ^ static_cast<std::uint8_t>(value >> (8 * byte))) * 0x100000001b3ULL;
    }
  }
  void Add(const std::string& text) {
    Add(static_cast<std::int64_t>(text.size()));
    for (const char c : text) Add(static_cast<unsigned char>(c));
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void AddGrid(Fingerprint& print, const TPuzGrid& grid) {
  for (const auto& column : grid) {
    for (const std::int32_t cell : column) print.Add(cell);
  }
}

// Everything the search leaves for the page: the kept candidates in their
// order, and the puzzle, placed words and clues each of them builds.
std::uint64_t SearchOutput() {
  PuzSearchLayouts();
  Fingerprint print;
  print.Add(PuzCandCount);
  for (int k = 1; k <= kMaxCandidateSlots; ++k) {
    print.Add(PuzCandCol[k]);
    print.Add(PuzCandRow[k]);
    print.Add(PuzCandScore[k]);
  }
  for (int k = 1; k <= PuzCandCount; ++k) {
    test::BuildCandidate(k);
    print.Add(PuzPlacedCount);
    AddGrid(print, PuzLetterGrid);
    AddGrid(print, PuzStartGrid);
    AddGrid(print, PuzDirGrid);
    AddGrid(print, PuzCrossGrid);
    for (const auto& word : PuzPlacedWords) print.Add(word);
    for (const auto& clue : PuzPlacedClues) print.Add(clue);
  }
  return print.Value();
}

struct OutputCase {
  std::uint32_t seed;
  std::string_view letters;
  int words;
  int cols;
  int rows;
  int threads;  // 0 for one per core
  std::uint64_t expected;
};

// Few letters make many words alike and many repeats; "#" is a letter some
// teachers' words hold ("C#"), which the grid then shows as a block.
constexpr std::string_view kFewLetters = "AEIOST";
constexpr std::string_view kWithHash = "EEAARRTTNNSSOOIL##C";

// The output the search gave for these lists before it was made faster;
// any way of telling the candidates' puzzles apart must keep it.
constexpr OutputCase kCases[] = {
    {1, test::kLetters, 40, 20, 15, 1, 0x630e8dc1f1047f2c},
    {2, test::kLetters, 60, 25, 18, 0, 0xe5c5ad11c69748b7},
    {3, test::kLetters, 80, 36, 20, 0, 0xe11888ec65e5f22a},
    {4, test::kLetters, 80, 36, 20, 1, 0xe0f64a4f033856b4},
    {5, kFewLetters, 40, 20, 15, 1, 0x6a25d99da54fe960},
    {6, kFewLetters, 80, 30, 20, 0, 0x2afc7dd2b7fe3278},
    {7, kWithHash, 30, 15, 12, 1, 0x81c58753d31c6dd4},
    {8, kWithHash, 60, 25, 18, 0, 0xf74915056dc1c951},
    {9, test::kLetters, 20, 36, 3, 1, 0xae4567f4311bef07},
    {10, test::kLetters, 12, 3, 20, 1, 0x90c87881a36cce68},
};

// Searches the words on one thread or all cores ("threads" 0).
std::uint64_t SearchOutputFor(const std::vector<std::string>& words, int cols, int rows,
                              int threads) {
  test::ResetLayout(cols, rows);
  test::SetWords(words);
  layout::SearchThreads = threads;
  const std::uint64_t output = SearchOutput();
  layout::SearchThreads = 0;
  return output;
}

TEST(LayoutSearchOutput, SameCandidatesAndPuzzlesForFixedLists) {
  for (const OutputCase& c : kCases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", " + std::to_string(c.words) +
                 " words on " + std::to_string(c.cols) + "x" + std::to_string(c.rows) + ", " +
                 std::to_string(c.threads) + " threads");
    test::ListMaker maker(c.seed, c.letters);
    const std::uint64_t output = SearchOutputFor(maker.Words(c.words), c.cols, c.rows, c.threads);
    EXPECT_EQ(output, c.expected) << "0x" << std::hex << output;
  }
}

struct ListCase {
  std::string_view words;  // separated by blanks
  int cols;
  int rows;
  std::uint64_t expected;
};

// Start cells that lay a word where others lay its repeat, and fills that
// differ only in "#" letters the trimmed puzzle shows as blocks.
constexpr ListCase kListCases[] = {
    {"SA SA SA SA SA SOISE SOISE", 7, 5, 0x61da2ad50f6a307a},
    {"EOTOIOS EIEAAIAO EOTOIOS AEISTAO AEISTAO", 7, 9, 0x290a4dadb9951243},
    {"TEAESE TEEI AIOTAIOAI AIOTAIOAI TEAESE AIOTAIOAI TEAESE TEAESE", 7, 5, 0x1868c8ed9fa54833},
    {"B# #B B## #C A### B#", 6, 3, 0x11f2546cfe4c642b},
    {"BAA ###B #B B## BB A#A", 7, 7, 0x8babaca37de4c79a},
    {"C# BACA #C#B C## #C AA## C#A C##A B#A#", 5, 6, 0x80c4b744d1b528aa},
};

std::vector<std::string> Split(std::string_view words) {
  std::vector<std::string> list;
  std::size_t at = 0;
  while (at < words.size()) {
    const std::size_t end = std::min(words.find(' ', at), words.size());
    list.emplace_back(words.substr(at, end - at));
    at = end + 1;
  }
  return list;
}

TEST(LayoutSearchOutput, SameForRepeatedWordsAndHashLetters) {
  for (const ListCase& c : kListCases) {
    SCOPED_TRACE(std::string(c.words) + " on " + std::to_string(c.cols) + "x" +
                 std::to_string(c.rows));
    const std::uint64_t output = SearchOutputFor(Split(c.words), c.cols, c.rows, 1);
    EXPECT_EQ(output, c.expected) << "0x" << std::hex << output;
  }
}

}  // namespace
}  // namespace lexivane
