#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/layout_internal.h"

namespace lexivane {
namespace layout {

void PlaceFirstWord(int count) {
  for (int i = 1; i <= count; ++i) {
    PuzCurWord = i;
    PuzCurLen = PuzWordLen[i];
    PuzPlaceAcross();
    if (PuzPlacedDir != 0) return;
  }
}

}  // namespace layout

void PuzTestLayout() {
  PuzWordLen.fill(0);
  layout::ClearGrids();
  const int words = layout::SearchWordCount();
  for (int i = 1; i <= words; ++i) {
    PuzWordLen[i] = static_cast<int>(ActWordList.at(i).size());
  }
  PuzCurCol = CWPStartCol;
  PuzCurRow = CWPStartRow;
  PuzPlacedDir = 0;
  PuzPlacedCount = 0;
  layout::PlaceFirstWord(words);
  layout::FillWords = words;
  layout::FillTarget = words;
  PuzFillGrid();
}

void PuzBuildLayout() {
  if (!layout::LayoutShown()) return;
  layout::ClearWordTables();
  layout::ClearGrids();
  const int listed = layout::ListWordCount();
  for (int i = 1; i <= listed; ++i) layout::LoadWord(i, ActWordList.at(i));
  PuzCurCol = CWPStartCol;
  PuzCurRow = CWPStartRow;
  PuzPlacedDir = 0;
  PuzPlacedCount = 0;
  PuzFinalBuild = 1;
  if (PuzPlacedWords.empty()) {
    PuzPlacedWords.emplace_back();
    PuzPlacedClues.emplace_back();
  }
  layout::PlaceFirstWord(listed);
  layout::FillWords = layout::SearchWordCount();
  layout::FillTarget = layout::FillWords;
  PuzFillGrid();
}

}  // namespace lexivane
