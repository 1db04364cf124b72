#pragma once

#include <array>
#include <cstdint>

// The layout engine's shared data: the four puzzle grids, the per-word
// tables, the candidate layouts and the numbering tables. The page drawers
// and the plain-text rendering read them.
namespace lexivane {

constexpr int kGridCols = 38;  // columns 0..37
constexpr int kGridRows = 27;  // rows 0..26
constexpr int kMaxWords = 202;
constexpr int kMaxWordLetters = 30;
constexpr int kMaxCandidateSlots = 100;
constexpr int kMaxCandidates = 30;

constexpr int kCellEmpty = 32;
constexpr int kCellBlock = 35;   // "#"
constexpr int kDirAcross = 72;   // "H"
constexpr int kDirDown = 86;     // "V"
constexpr int kDirBoth = 66;     // "B"

// Indexed by column first, then row: grid[col][row].
using TPuzGrid = std::array<std::array<std::int32_t, kGridRows>, kGridCols>;

extern TPuzGrid PuzLetterGrid;
extern TPuzGrid PuzStartGrid;
extern TPuzGrid PuzDirGrid;
extern TPuzGrid PuzCrossGrid;

// Per-word tables, words 1..202.
extern std::array<int, kMaxWords + 1> PuzWordLen;
extern std::array<std::array<int, kMaxWordLetters + 1>, kMaxWords + 1> PuzWordLetters;
extern std::array<int, 37> PuzLetterBuf;
extern std::array<int, kMaxWords + 1> PuzWordNumbered;

extern int PuzPlacedCount;
extern std::uint8_t PuzFinalBuild;
extern int PuzMaxWordLen;
extern int PuzCurCol;
extern int PuzCurRow;
extern int PuzCurWord;
extern int PuzCurLen;
extern int PuzCrossLetter;
extern int PuzPlacedDir;
extern std::uint8_t PuzRestartScan;

// Candidate layouts, slots 0..100; slot 0 is never filled.
extern std::array<int, kMaxCandidateSlots + 1> PuzCandCol;
extern std::array<int, kMaxCandidateSlots + 1> PuzCandRow;
extern std::array<int, kMaxCandidateSlots + 1> PuzCandScore;
extern int PuzCandIndex;
extern int PuzCandCount;

// Used rectangle after trimming.
extern int PuzLeft;
extern int PuzRight;
extern int PuzTop;
extern int PuzBottom;

// Crossword numbering.
extern int PuzClueNumber;
extern int PuzAcrossCount;
extern std::array<int, kMaxWords + 1> PuzAcrossNum;
extern std::array<int, kMaxWords + 1> PuzAcrossWord;
extern int PuzDownCount;
extern std::array<int, kMaxWords + 1> PuzDownNum;
extern std::array<int, kMaxWords + 1> PuzDownWord;

}  // namespace lexivane
