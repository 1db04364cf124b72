#pragma once

#include <array>
#include <string>

namespace lexivane {

// Candidate digits per cell, [group][position] with both in 1..9 (index 0
// unused): the one digit of a given cell, or the digits that may still go
// in an empty one, in increasing order.
using SudCandidateTable = std::array<std::array<std::string, 10>, 10>;
extern SudCandidateTable SudCandidates;

// Works out SudCandidates for item 0 of ActWordList (which must exist) and
// copies its digits into PuzStartGrid[group][position]. A character that is
// not a digit 1..9, or lies past the end of the string, counts as empty.
void ComputeSudokuCandidates();

}  // namespace lexivane
