/*
 * Lays the first word across through the start cell and lets FillGrid place the rest, either as a
 * test fill on lengths the caller gives or as the final build that records each placement. Both
 * callers zero placed_dir first, since PlaceFirstWord watches it to see a word count as placed.
 */
#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/layout_internal.h"

namespace lexivane {
namespace layout {

void PlaceFirstWord(FillContext& f, int count) {
  for (int i = 1; i <= count; ++i) {
    f.cur_word = i;
    f.cur_len = f.word_len[i];
    PlaceAcrossFits(f);
    // Only WordPlacedNote makes placed_dir nonzero, so a word already lying there letter for
    // letter does not stop the loop.
    if (f.placed_dir != 0) return;
  }
}

void TestLayout(FillContext& f, const WordLengths& lengths, int col, int row) {
  f.word_len.fill(0);
  ClearGrids(f);
  const int words = SearchWordCount();
  for (int i = 1; i <= words; ++i) f.word_len[i] = lengths[i];
  f.cur_col = col;
  f.cur_row = row;
  f.placed_dir = 0;
  f.placed_count = 0;
  PlaceFirstWord(f, words);
  f.fill_words = words;
  f.fill_target = words;
  FillGrid(f);
}

}  // namespace layout

void PuzTestLayout() {
  layout::WordLengths lengths{};
  const int words = layout::SearchWordCount();
  for (int i = 1; i <= words; ++i) lengths[i] = static_cast<int>(ActWordList.at(i).size());
  layout::SharedFill shared;
  layout::TestLayout(shared.fill, lengths, CWPStartCol, CWPStartRow);
}

void PuzBuildLayout() {
  if (!layout::LayoutShown()) return;
  layout::ClearWordTables();
  layout::ClearGrids();
  const int listed = layout::ListWordCount();
  for (int i = 1; i <= listed; ++i) layout::LoadWord(i, ActWordList.at(i));
  // An empty list gets a placeholder at index 0, so the first word appended on placement lands at
  // index 1.
  if (PuzPlacedWords.empty()) {
    PuzPlacedWords.emplace_back();
    PuzPlacedClues.emplace_back();
  }
  layout::SharedFill shared;
  layout::FillContext& f = shared.fill;
  f.cur_col = CWPStartCol;
  f.cur_row = CWPStartRow;
  f.placed_dir = 0;
  f.placed_count = 0;
  f.final_build = true;
  layout::PlaceFirstWord(f, listed);
  f.fill_words = layout::SearchWordCount();
  f.fill_target = f.fill_words;
  layout::FillGrid(f);
}

}  // namespace lexivane
