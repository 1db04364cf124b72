#include "engine/puzzle_grid.h"

namespace lexivane {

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

}  // namespace lexivane
