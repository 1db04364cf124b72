#include "data/instruction_defaults.h"

#include <array>
#include <string>

namespace lexivane {
namespace {

// Texts 1..31 belong to activities this program does not offer; it only
// carries them in the settings file.
constexpr std::array<const char*, 41> kDefaults = {
    "",
    "Cross out each word on your card as its clue is read.",
    "Free",
    "Study the word on the front, then check the clue on the back.",
    "Match each word with its clue.",
    "Write the letter of the matching clue next to each word.",
    "Choose the best answer for each question.",
    "Fill in each blank with a word from the list.",
    "Decode the words: each letter stands for another letter.",
    "Unscramble the letters to spell each word.",
    "Find the words hidden in the grid.",
    "Words may run across, down, diagonally or backwards.",
    "Write the word that matches each clue.",
    "Put the letters of each number into its square.",
    "Every row, column and diagonal has the same total.",
    "Use the clues to complete the puzzle.",
    "Read each clue and write its word.",
    "Name",
    "Date",
    "Score",
    "Word Bank",
    "Answers",
    "",
    "Draw a line from each word to its clue.",
    "Circle the correct word.",
    "Write each word in the correct column.",
    "",
    "Write the missing letters.",
    "Copy each word neatly.",
    "Use each word in a sentence.",
    "Write a definition for each word.",
    "",
    "Clues listed below can help you find the words.",
    "The first letters of the included words are listed below.",
    "Words listed below are included in the maze.",
    "Word",
    "Clue/Definition",
    "Across",
    "Down",
    "",
    "Complete the grid so every row, column, and 3x3 minigrid contains every digit from 1 to 9 "
    "inclusively",
};

}  // namespace

const char* InstructionDefault(int k) { return kDefaults.at(static_cast<std::size_t>(k)); }

std::string InstructionKey(int k) {
  // Built by hand: every settings load and save asks for all forty, and a
  // formatted print costs many times more.
  if (k >= 0 && k < 100)
    return {'I', 'n', 's', 't', static_cast<char>('0' + k / 10), static_cast<char>('0' + k % 10)};
  return "Inst" + std::to_string(k);
}

}  // namespace lexivane
