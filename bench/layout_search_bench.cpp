/*
 * Times a crossword layout search followed by a layout build, on two grid sizes, with words
 * generated so that their letters follow English letter frequencies. SearchThenBuild first sets
 * the layout switches for the chosen path. It then resets the shared data and fills the word and
 * clue lists, and times the search and build together. Afterwards it puts the switches back so the
 * next case starts from the defaults.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/layout_internal.h"

namespace lexivane {
namespace {

// English letter frequencies A..Z, in hundredths of a percent.
constexpr int kLetterWeights[26] = {817, 149, 278, 425, 1270, 223, 202, 609, 697,
                                    15,  77,  403, 241, 675,  751, 193, 10,  599,
                                    633, 906, 276, 98,  236,  15,  197, 7};

// A fixed generator, so every run lays out the same words.
class WordMaker {
 public:
  explicit WordMaker(std::uint32_t seed) : state_(seed) {}

  std::string Word() {
    // Next() % 10 is 0..9, so words run from 3 to 12 letters.
    const int len = 3 + static_cast<int>(Next() % 10);  // 3..12 letters
    std::string word;
    for (int k = 0; k < len; ++k) word.push_back(Letter());
    return word;
  }

 private:
  std::uint32_t Next() {
    // A linear congruential step. The low 8 bits are dropped because in a power-of-two-modulus
    // generator they repeat with short periods; the returned value keeps bits 8..31.
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }

  char Letter() {
    // Walks the cumulative weights until pick falls inside one letter's share. For example, pick
    // 900 is not below 817, becomes 83, and 83 < 149 gives 'B'. The weights total 10002, and every
    // pick is below 9999.
    int pick = static_cast<int>(Next() % 9999);
    for (int i = 0; i < 26; ++i) {
      if (pick < kLetterWeights[i]) return static_cast<char>('A' + i);
      pick -= kLetterWeights[i];
    }
    return 'E';
  }

  std::uint32_t state_;
};

enum class Path { kOneThread, kAllCores, kLiteral };

// kLiteral tries every cell with every word on every pass, on one thread.
void SearchThenBuild(benchmark::State& state, int cols, int rows, int word_count, Path path) {
  // The literal path turns off skipping of unchanged cells. Thread count 1 pins one thread, and 0
  // is the setting the all-cores cases run with.
  layout::SkipUnchangedCells = path != Path::kLiteral;
  layout::SearchThreads = path == Path::kOneThread ? 1 : 0;
  // InitGlobals clears the shared lists, so the words can only be added after it.
  InitGlobals();
  CWPTotalCols = cols;
  CWPTotalRows = rows;
  // The seed depends only on the word count, so cases with the same count lay out identical words;
  // 40 words give seed 20300.
  WordMaker maker(20260 + static_cast<std::uint32_t>(word_count));
  // Item 0 of each list is the empty placeholder; the words go in 1..N.
  ActWordList.assign(1, "");
  ActClueList.assign(1, "");
  for (int i = 0; i < word_count; ++i) {
    ActWordList.push_back(maker.Word());
    ActClueList.push_back("clue " + std::to_string(i + 1));
  }
  ActWordCount = word_count;
  for (auto _ : state) {
    PuzSearchLayouts();
    // The placed lists are emptied so each iteration's build starts from the same state.
    PuzPlacedWords.clear();
    PuzPlacedClues.clear();
    PuzBuildLayout();
    benchmark::DoNotOptimize(PuzPlacedCount);
  }
  state.counters["placed"] = PuzPlacedCount;
  state.counters["candidates"] = PuzCandCount;
  // The literal path is forced to one thread, so it reports 1 without asking the layout code.
  state.counters["threads"] = layout::SkipUnchangedCells ? layout::SearchThreadCount() : 1;
  // The switches are global, so they are restored for whichever case runs next.
  layout::SkipUnchangedCells = true;
  layout::SearchThreads = 0;
}

// Threads make the wall-clock time shorter, not the CPU time: read "Time".
BENCHMARK_CAPTURE(SearchThenBuild, grid20x15_words40_one_thread, 20, 15, 40, Path::kOneThread)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SearchThenBuild, grid20x15_words40_all_cores, 20, 15, 40, Path::kAllCores)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SearchThenBuild, grid36x20_words200_one_thread, 36, 20, 200, Path::kOneThread)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SearchThenBuild, grid36x20_words200_all_cores, 36, 20, 200, Path::kAllCores)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SearchThenBuild, grid36x20_words200_literal, 36, 20, 200, Path::kLiteral)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lexivane
