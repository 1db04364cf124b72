#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/layout_test_support.h"

namespace lexivane {
namespace {

// Words of the kind teachers' lists hold.
constexpr std::string_view kVocabulary[] = {
    "HORSE",   "COW",      "SHEEP",   "GOAT",    "PIG",     "CHICKEN", "DUCK",    "GOOSE",
    "TRACTOR", "BARN",     "FARMER",  "FIELD",   "HAY",     "STABLE",  "MEADOW",  "FENCE",
    "TURKEY",  "DONKEY",   "RABBIT",  "ORCHARD", "APPLE",   "PLOUGH",  "HARVEST", "WHEAT",
    "CORN",    "SILO",     "PUMPKIN", "CARROT",  "POTATO",  "ONION",   "CABBAGE", "LETTUCE",
    "GARDEN",  "WELL",     "POND",    "MILK",    "BUTTER",  "CHEESE",  "EGGS",    "WOOL",
    "SHEPHERD", "DOG",     "CAT",     "MOUSE",   "OWL",     "CROW",    "SCARECROW", "SEED",
    "RAIN",    "SUN",      "CLOUD",   "WIND",    "STORM",   "RIVER",   "BRIDGE",  "HILL",
};

// The puzzle as the page prints it: the trimmed rectangle's letters, a
// start mark after each cell where a word starts.
std::string TrimmedPuzzle() {
  std::string text;
  for (int y = PuzTop; y <= PuzBottom; ++y) {
    for (int x = PuzLeft; x <= PuzRight; ++x) {
      text.push_back(static_cast<char>(PuzLetterGrid[x][y]));
      if (PuzStartGrid[x][y] == kCellBlock) text.push_back('*');
    }
    text.push_back('\n');
  }
  return text;
}

std::string CandidatePuzzle(int k) {
  test::BuildCandidate(k);
  PuzTrimGrid();
  return TrimmedPuzzle();
}

struct ListAndGrid {
  int words;
  int first;  // the list's first word in the vocabulary
  int cols;
  int rows;
};

// Two start cells can lay the same words at the same places, only shifted in
// the grid; the arrows and the forms would then show one puzzle twice.
TEST(LayoutCandidates, EveryCandidateIsADifferentPuzzle) {
  const ListAndGrid cases[] = {{10, 0, 20, 15}, {13, 0, 20, 15}, {10, 20, 20, 15},
                               {13, 30, 15, 12}, {20, 5, 25, 18}, {40, 10, 36, 20},
                               {10, 40, 12, 10}};
  for (const ListAndGrid& c : cases) {
    SCOPED_TRACE(std::to_string(c.words) + " words from " + std::to_string(c.first) + " on " +
                 std::to_string(c.cols) + "x" + std::to_string(c.rows));
    test::ResetLayout(c.cols, c.rows);
    std::vector<std::string> words;
    for (int i = 0; i < c.words; ++i) {
      words.emplace_back(kVocabulary[(c.first + i) % std::size(kVocabulary)]);
    }
    test::SetWords(words);
    PuzSearchLayouts();
    ASSERT_GE(PuzCandCount, 2);
    std::vector<std::string> shown;
    for (int k = 1; k <= PuzCandCount; ++k) {
      const std::string puzzle = CandidatePuzzle(k);
      EXPECT_EQ(PuzPlacedCount, PuzCandScore[k]) << "candidate " << k;
      for (std::size_t j = 0; j < shown.size(); ++j) {
        EXPECT_NE(puzzle, shown[j]) << "candidates " << j + 1 << " and " << k << " are one puzzle";
      }
      shown.push_back(puzzle);
    }
  }
}

}  // namespace
}  // namespace lexivane
