// Opens, merges and adds any bytes as a ".WL" list: no crash, a corrupt
// file leaves only placeholders, and a failed merge or add changes nothing.
#include "data/globals.h"
#include "data/wordlist_wl.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "tests/fuzz/fuzz_support.h"

#include <algorithm>

namespace lexivane {
namespace {

int messages = 0;

bool HoldsQuote(const StringList& list) {
  return std::any_of(list.begin(), list.end(),
                     [](const std::string& s) { return s.find('"') != std::string::npos; });
}

// Without quotes in words and clues the old format keeps a list whole.
void CheckWriteThenRead() {
  if (WLWordList.size() < 2 || HoldsQuote(WLWordList) || HoldsQuote(WLClueList)) return;
  const std::string topic = WLTopic;
  const StringList words = WLWordList;
  const StringList clues = WLClueList;
  WLName1 = "copy";
  WriteWordListWL();
  ReadWordListWL();
  FUZZ_CHECK(messages == 0);
  FUZZ_CHECK(WLTopic == topic);
  FUZZ_CHECK(WLWordList == words);
  FUZZ_CHECK(WLClueList == clues);
}

void MergeAndAdd() {
  const StringList words = {"", "kept"};
  const StringList clues = {"", "clue"};
  WLWordList = words;
  WLClueList = clues;
  WLWordCount = 1;
  ActWordList = {"", "OLD"};
  ActClueList = {"", "old"};
  try {
    MergeWordListWL();  // the ".wl" name finds "list.WL" ignoring case
  } catch (const AppError&) {
    FUZZ_CHECK(WLWordList == words && WLClueList == clues && WLWordCount == 1);
  }
  fuzz::CheckLoadedListShape();
  try {
    AddWordListToPuzzleWL();
  } catch (const AppError&) {
    FUZZ_CHECK(ActWordList == (StringList{"", "OLD"}));
  }
  FUZZ_CHECK(ActWordList.size() == ActClueList.size());
}

}  // namespace
}  // namespace lexivane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lexivane;
  const fuzz::RunScope run;
  messages = 0;
  SetMessageHandler([](const std::string&) { ++messages; });
  WordListExt = ".WL";
  fuzz::WriteInput("list.WL", data, size);
  ReadWordListWL();
  fuzz::CheckLoadedListShape();
  if (messages > 0) FUZZ_CHECK(WLWordList == StringList{""});
  if (messages == 0) CheckWriteThenRead();
  WLName1 = "list";
  MergeAndAdd();
  return 0;
}
