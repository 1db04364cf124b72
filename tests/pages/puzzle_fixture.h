#pragma once

// Small puzzle layouts filled by hand, as the engine leaves them after
// trimming and numbering, for the page drawer tests.

#include <QImage>
#include <QPainter>

#include <string>

#include "data/globals.h"
#include "engine/puzzle_grid.h"
#include "pages/activity_page.h"
#include "pages/page_model.h"

namespace lexivane::test {

// Rows of the layout, '#' for a block; the rectangle starts at (1, 1).
//   C A T #
//   U # O #      (2, 2) is enclosed by letters; (4, 2) lies on the border
//   B Y E S
inline const char* const kSmallLayout[] = {"CAT#", "U#O#", "BYES"};

struct PlacedWord {
  const char* word;
  const char* clue;
};
inline const PlacedWord kSmallWords[] = {
    {"CAT", "A pet that purrs"}, {"CUB", "A young bear"}, {"TOE", "Part of a foot"}, {"BYES", "Farewells"}};

inline void SetGridCell(int col, int row, char letter) {
  PuzLetterGrid[col][row] = static_cast<unsigned char>(letter);
}

// The 4 by 3 layout above, numbered 1 (CAT across, CUB down), 2 (TOE down)
// and 3 (BYES across), for activity `activity`.
inline void UseSmallLayout(int activity) {
  for (auto& column : PuzLetterGrid) column.fill(kCellBlock);
  for (auto& column : PuzStartGrid) column.fill(kCellEmpty);
  for (int row = 1; row <= 3; ++row) {
    for (int col = 1; col <= 4; ++col) SetGridCell(col, row, kSmallLayout[row - 1][col - 1]);
  }
  PuzStartGrid[1][1] = kCellBlock;
  PuzStartGrid[3][1] = kCellBlock;
  PuzStartGrid[1][3] = kCellBlock;
  PuzLeft = 1;
  PuzTop = 1;
  PuzRight = 4;
  PuzBottom = 3;

  PuzPlacedWords = {""};
  PuzPlacedClues = {""};
  for (const PlacedWord& w : kSmallWords) {
    PuzPlacedWords.push_back(w.word);
    PuzPlacedClues.push_back(w.clue);
  }
  PuzPlacedCount = 4;
  PuzAcrossCount = 2;
  PuzAcrossNum[1] = 1, PuzAcrossWord[1] = 1;
  PuzAcrossNum[2] = 3, PuzAcrossWord[2] = 4;
  PuzDownCount = 2;
  PuzDownNum[1] = 1, PuzDownWord[1] = 2;
  PuzDownNum[2] = 2, PuzDownWord[2] = 3;

  // The word bank of each kind, sorted as the engine sorts it.
  switch (activity) {
    case kActKrissKrossClues:
      ActAuxList = {"", "A pet that purrs (3)", "A young bear (3)", "Farewells (4)", "Part of a foot (3)"};
      break;
    case kActKrissKrossFirstLetter:
      ActAuxList = {"", "B____ (4)", "C___ (3)", "C___ (3)", "T___ (3)"};
      break;
    default:
      ActAuxList = {"", "BYES", "CAT", "CUB", "TOE"};
      break;
  }
  CurActivity = activity;
  ActError = 1;
}

// Appends `count` across entries numbered on from the last one, each with a
// clue of about two lines in a narrow column. The grid does not show them;
// only the list does.
inline void AddAcrossEntries(int count) {
  for (int i = 0; i < count; ++i) {
    const int index = static_cast<int>(PuzPlacedWords.size());
    PuzPlacedWords.push_back("WORD" + std::to_string(index));
    PuzPlacedClues.push_back("Clue " + std::to_string(index) +
                             " which runs on for a few more words than a column holds");
    ++PuzAcrossCount;
    PuzAcrossNum[PuzAcrossCount] = PuzAcrossNum[PuzAcrossCount - 1] + 1;
    PuzAcrossWord[PuzAcrossCount] = index;
  }
  PuzPlacedCount = static_cast<int>(PuzPlacedWords.size()) - 1;
}

// Two puzzles with their solutions, each string running down the grid's
// columns as the page draws it.
inline const char* const kSudokuPuzzle1 =
    "050470600498200070000900148002001700500000001006700200625003900080009564004067020";
inline const char* const kSudokuSolution1 =
    "351478692498216375267935148842391756579682431136754289625843917783129564914567823";
inline const char* const kSudokuPuzzle2 =
    "610080700230900000058000092086040000007821900000030180590000620000008019002090047";
inline const char* const kSudokuSolution2 =
    "619482735234957861758613492186549273347821956925736184591374628473268519862195347";

inline void UseSudokuPage() {
  ActWordList = {kSudokuPuzzle1, kSudokuPuzzle2};
  ActClueList = {kSudokuSolution1, kSudokuSolution2};
  ActAuxList = {"", ""};
  CurActivity = kActSudoku;
}

// Page `pageNo` of the current activity drawn whole into a letter-size
// picture of `ppi` pixels per inch, in drawing mode `mode`.
inline QImage RenderActivityPage(int ppi, int mode = kPreviewPage, int pageNo = 1) {
  QImage image(RoundHalfEven(8.5 * ppi), 11 * ppi, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  ActPrintMode = mode;
  ActPageNo = pageNo;
  DrawActivityPage(painter, pageNo, image.width(), image.height(), mode, ppi, ppi);
  painter.end();
  return image;
}

// The page count of a counting pass on a preview of `ppi` (text widths,
// and so the wrapping, follow the surface).
inline int CountActivityPages(int ppi) {
  QImage image(RoundHalfEven(8.5 * ppi), 11 * ppi, QImage::Format_RGB32);
  QPainter painter(&image);
  ActPrintMode = kCountPages;
  ActPageNo = 0;
  ActPageCount = 0;
  DrawActivityPage(painter, 0, image.width(), image.height(), kCountPages, ppi, ppi);
  return ActPageCount;
}

}  // namespace lexivane::test
