/*
 * Wraps a Hunspell dictionary for words held as Windows-1252 bytes. Each word is re-encoded into
 * the dictionary's own encoding before Hunspell sees it, and suggestions are decoded back.
 * Suggestions that Windows-1252 cannot hold are dropped. Words ignored for the session live in a
 * set, and personal words are read from a file when the speller is built and appended to it later.
 * Building a speller throws AppError when the dictionary files are missing or Qt does not know
 * their encoding.
 */
#include "mainwindow/common/speller.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

#include "data/globals.h"
#include "pages/qt_text.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/text.h"

namespace lexivane {
namespace {

constexpr const char* kDictionary = "en_US";

std::string FindDictionaryBase() {
  // The folders are tried in order, and the first one holding both the .aff and the .dic file
  // wins.
  for (const std::string& folder : {DocumentsDir, ProgramDir, std::string("/usr/share/hunspell/")}) {
    const std::string base = AddTrailingBackslash(folder) + kDictionary;
    if (FileExists(base + ".aff") && FileExists(base + ".dic")) return base;
  }
  throw AppError("The spelling dictionary \"en_US\" is not installed (looked for en_US.aff and "
                 "en_US.dic in the word list folder, the program folder and "
                 "/usr/share/hunspell).");
}

std::vector<std::string> ReadPersonalWords() {
  const std::string path = PersonalWordListPath();
  // A missing personal list means there are no personal words, not an error.
  if (!FileExists(path)) return {};
  return SplitLines(ReadFileBytes(path));
}

}  // namespace

std::string PersonalWordListPath() { return SettingsDir + "PersonalWords.dic"; }

Speller::Speller() {
  const std::string base = FindDictionaryBase();
  hunspell_ = std::make_unique<Hunspell>((base + ".aff").c_str(), (base + ".dic").c_str());
  encoding_ = hunspell_->get_dict_encoding();
  // The encoding is checked once here, so ToDictionary and FromDictionary can build a fresh
  // encoder or decoder on each call without checking again.
  if (!QStringEncoder(encoding_.c_str()).isValid())
    throw AppError("The spelling dictionary's encoding " + encoding_ + " is not supported.");
  // Blank lines are skipped, and each word is trimmed before Hunspell learns it.
  for (const std::string& word : ReadPersonalWords())
    if (!Trim(word).empty()) hunspell_->add(ToDictionary(Trim(word)));
}

Speller::~Speller() = default;

std::string Speller::ToDictionary(const std::string& word) const {
  QStringEncoder encoder(encoding_.c_str());
  return QByteArray(encoder.encode(ToQString(word))).toStdString();
}

bool Speller::FromDictionary(const std::string& word, std::string& out) const {
  QStringDecoder decoder(encoding_.c_str());
  const QString text = decoder.decode(QByteArray::fromStdString(word));
  // TryUtf16ToCp1252 returns a value only on a problem; no value means `out` now holds the word in
  // Windows-1252.
  return !TryUtf16ToCp1252(text.toStdU16String(), out).has_value();
}

bool Speller::Known(const std::string& word) {
  // Ignored words match byte for byte as given, and are checked before Hunspell is asked.
  return ignored_.count(word) > 0 || hunspell_->spell(ToDictionary(word));
}

std::vector<std::string> Speller::Suggestions(const std::string& word) {
  std::vector<std::string> suggestions;
  for (const std::string& suggestion : hunspell_->suggest(ToDictionary(word))) {
    std::string cp1252;
    if (FromDictionary(suggestion, cp1252)) suggestions.push_back(cp1252);
  }
  return suggestions;
}

void Speller::Ignore(const std::string& word) { ignored_.insert(word); }

void Speller::AddToPersonal(const std::string& word) {
  // Re-reads the file and appends the word, so a word already listed is appended again. The whole
  // list is rewritten with CRLF line ends.
  std::vector<std::string> words = ReadPersonalWords();
  words.push_back(word);
  WriteFileAtomically(PersonalWordListPath(), JoinLinesCrLf(words));
  // The live dictionary learns the word too, so it passes at once without a reload.
  hunspell_->add(ToDictionary(word));
}

}  // namespace lexivane
