#include "data/sudoku_file.h"

#include "data/globals.h"
#include "platform/file_io.h"
#include "platform/start_state.h"
#include "platform/text.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

namespace lexivane {

std::string SudFileName;
std::string SudPuzzleLine;
std::string SudSecondLine;

namespace {

const StartStateReset kResetSudokuFile([] {
  ResetToZero(SudFileName, SudPuzzleLine, SudSecondLine);
});

// A sudoku file is two lines of 81 characters; anything this large is some
// other file opened by mistake and is not worth loading into memory.
constexpr std::uintmax_t kMaxSudokuFileBytes = 1 << 20;

bool IsReadableSudokuFile(const std::string& path) {
  if (!FileExists(path)) return false;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  return !ec && size <= kMaxSudokuFileBytes;
}

}  // namespace

void WriteSudokuFile() {
  WriteFileAtomically(SudFileName, JoinLinesCrLf({SudPuzzleLine, SudSecondLine}));
}

void ReadSudokuFile() {
  ActWordList.clear();
  ActClueList.clear();
  ActAuxList.clear();
  SudPuzzleLine = "";
  SudSecondLine = "";
  if (IsReadableSudokuFile(SudFileName)) {
    const std::vector<std::string> lines = SplitLines(ReadFileBytes(SudFileName));
    for (std::size_t i = 0; i < lines.size(); i += 2) {
      SudPuzzleLine = lines[i];
      SudSecondLine = i + 1 < lines.size() ? lines[i + 1] : "";
    }
  }
  ActWordList.push_back(SudPuzzleLine);
  ActAuxList.push_back(SudSecondLine);
}

}  // namespace lexivane
