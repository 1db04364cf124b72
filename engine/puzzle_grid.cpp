/*
 * Defines the engine's shared puzzle state, with every grid, table and counter starting at zero,
 * and hands StartStateReset a lambda that passes each of them to ResetToZero.
 */
#include "engine/puzzle_grid.h"

#include "platform/start_state.h"

namespace lexivane {

// Each grid is 38 columns by 27 rows, read as grid[col][row]; the sudoku code also stores digits
// in PuzStartGrid[1..9][1..9].
TPuzGrid PuzLetterGrid{};
TPuzGrid PuzStartGrid{};
TPuzGrid PuzDirGrid{};
TPuzGrid PuzCrossGrid{};

std::array<int, kMaxWords + 1> PuzWordLen{};
std::array<std::array<int, kMaxWordLetters + 1>, kMaxWords + 1> PuzWordLetters{};
std::array<int, 37> PuzLetterBuf{};
std::array<int, kMaxWords + 1> PuzWordNumbered{};

int PuzPlacedCount = 0;
std::uint8_t PuzFinalBuild = 0;
int PuzMaxWordLen = 0;
int PuzCurCol = 0;
int PuzCurRow = 0;
int PuzCurWord = 0;
int PuzCurLen = 0;
int PuzCrossLetter = 0;
int PuzPlacedDir = 0;
std::uint8_t PuzRestartScan = 0;

std::array<int, kMaxCandidateSlots + 1> PuzCandCol{};
std::array<int, kMaxCandidateSlots + 1> PuzCandRow{};
std::array<int, kMaxCandidateSlots + 1> PuzCandScore{};
int PuzCandIndex = 0;
int PuzCandCount = 0;

int PuzLeft = 0;
int PuzRight = 0;
int PuzTop = 0;
int PuzBottom = 0;

int PuzClueNumber = 0;
int PuzAcrossCount = 0;
std::array<int, kMaxWords + 1> PuzAcrossNum{};
std::array<int, kMaxWords + 1> PuzAcrossWord{};
int PuzDownCount = 0;
std::array<int, kMaxWords + 1> PuzDownNum{};
std::array<int, kMaxWords + 1> PuzDownWord{};

namespace {

// A variable added above must also be listed in this call, or the call passes over it.
const StartStateReset kResetPuzzleGrid([] {
  ResetToZero(PuzLetterGrid, PuzStartGrid, PuzDirGrid, PuzCrossGrid, PuzWordLen, PuzWordLetters,
       PuzLetterBuf, PuzWordNumbered, PuzPlacedCount, PuzFinalBuild, PuzMaxWordLen, PuzCurCol,
       PuzCurRow, PuzCurWord, PuzCurLen, PuzCrossLetter, PuzPlacedDir, PuzRestartScan, PuzCandCol,
       PuzCandRow, PuzCandScore, PuzCandIndex, PuzCandCount, PuzLeft, PuzRight, PuzTop, PuzBottom,
       PuzClueNumber, PuzAcrossCount, PuzAcrossNum, PuzAcrossWord, PuzDownCount, PuzDownNum,
       PuzDownWord);
});

}  // namespace

}  // namespace lexivane
