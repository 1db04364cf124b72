/*
 * Spell-checks a list of texts held as one-byte code-page strings, scanning each text word by
 * word. Each word the run-long checker does not know opens the spelling dialog. Its answer changes
 * the text in place, passes the word once or for the rest of the run, or adds it to the personal
 * list.
 */
#include "mainwindow/common/spell_check.h"

#include <QChar>

#include <memory>
#include <optional>

#include "mainwindow/common/dialog_facade.h"
#include "mainwindow/common/spell_dialog.h"
#include "mainwindow/common/speller.h"
#include "platform/cp1252.h"
#include "platform/start_state.h"

namespace lexivane {
namespace {

bool IsLetter(char c) {
  return QChar(Cp1252ToUnicode(static_cast<unsigned char>(c))).isLetter();
}

// Both the ASCII apostrophe and the code page's right single quote count.
bool IsApostrophe(char c) { return c == '\'' || c == '\x92'; }

struct WordSpan {
  std::size_t start;
  std::size_t length;
};

// The next word at or after `from`: letters, with apostrophes inside.
std::optional<WordSpan> NextWord(const std::string& text, std::size_t from) {
  std::size_t start = from;
  while (start < text.size() && !IsLetter(text[start])) ++start;
  if (start >= text.size()) return std::nullopt;
  std::size_t end = start;
  // An apostrophe stays inside the word only when a letter follows it: "don't" is one word, while
  // the mark after "cats'" ends the word.
  while (end < text.size() &&
         (IsLetter(text[end]) ||
          (IsApostrophe(text[end]) && end + 1 < text.size() && IsLetter(text[end + 1]))))
    ++end;
  return WordSpan{start, end - start};
}

// One checker for the program's run, so that the words passed with "Ignore
// All" stay passed in every later check. Made at the first check: a missing
// dictionary is reported at each try.
std::unique_ptr<Speller> runSpeller;

const StartStateReset kResetSpeller([] { runSpeller.reset(); });

Speller& RunSpeller() {
  if (!runSpeller) {
    auto made = std::make_unique<Speller>();
    made->Ignore("WLTable");
    made->Ignore("InstTable");
    runSpeller = std::move(made);
  }
  return *runSpeller;
}

}  // namespace

bool SpellCheckTexts(const std::vector<std::string*>& texts) {
  return SpellCheckTexts(texts, [](std::size_t) {});
}

bool SpellCheckTexts(const std::vector<std::string*>& texts,
                     const std::function<void(std::size_t)>& showing) {
  Speller& speller = RunSpeller();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::string* text = texts[i];
    std::size_t from = 0;
    while (const auto span = NextWord(*text, from)) {
      const std::string word = text->substr(span->start, span->length);
      from = span->start + span->length;
      if (speller.Known(word)) continue;
      // Lets the caller bring text i into view before the dialog opens.
      showing(i);
      SpellDialog dialog(word, *text, speller.Suggestions(word));
      switch (Dialogs().Exec(dialog)) {
        case SpellDialog::Change: {
          const std::string replacement = dialog.Replacement();
          text->replace(span->start, span->length, replacement);
          // Scanning resumes after the replacement, so the new word is not checked again, whatever
          // its length.
          from = span->start + replacement.size();
          break;
        }
        case SpellDialog::Ignore:
          break;
        case SpellDialog::IgnoreAll:
          speller.Ignore(word);
          break;
        case SpellDialog::Add:
          speller.AddToPersonal(word);
          break;
        default:
          // Any other dialog result ends the whole check with false and keeps the changes already
          // made.
          return false;
      }
    }
  }
  return true;
}

}  // namespace lexivane
