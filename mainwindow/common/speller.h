#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

class Hunspell;

namespace lexivane {

// The en_US Hunspell dictionary with the user's personal word list. Words
// are Windows-1252 here and go to Hunspell in the dictionary's own encoding.
class Speller {
 public:
  // Finds the dictionary in DocumentsDir, ProgramDir or the system's
  // Hunspell folder and loads the personal word list; raises an AppError
  // when there is no dictionary.
  Speller();
  ~Speller();

  bool Known(const std::string& word);
  std::vector<std::string> Suggestions(const std::string& word);
  // Passes `word` for as long as this speller lives.
  void Ignore(const std::string& word);
  // Passes `word` from now on, also in later checks and runs.
  void AddToPersonal(const std::string& word);

 private:
  std::string ToDictionary(const std::string& word) const;
  // Nothing when Windows-1252 cannot hold the dictionary's word.
  bool FromDictionary(const std::string& word, std::string& out) const;

  std::unique_ptr<Hunspell> hunspell_;
  std::string encoding_;
  std::set<std::string> ignored_;
};

// The personal word list: SettingsDir + "PersonalWords.dic" (a UTF-8 path),
// one Windows-1252 word a line.
std::string PersonalWordListPath();

}  // namespace lexivane
