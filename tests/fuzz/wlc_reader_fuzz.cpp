// Opens, merges and adds any bytes as a ".wlc" list; whatever the reader
// takes in must come back unchanged from a write and a second read.
#include "data/globals.h"
#include "data/wordlist_wlc.h"
#include "platform/errors.h"
#include "tests/fuzz/fuzz_support.h"

namespace lexivane {
namespace {

// What a second read gives: an empty topic is saved as "Topic"; an entry
// with neither word nor clue is written as "" and reads back empty.
void ExpectedAfterWriting(std::string& topic) {
  if (topic.empty()) topic = "Topic";
}

void CheckWriteThenRead() {
  if (WLWordList.size() < 2) return;
  std::string topic = WLTopic;
  const std::string info = WLTopicInfo;
  const StringList words = WLWordList;
  const StringList clues = WLClueList;
  ExpectedAfterWriting(topic);
  WLName1 = "copy";
  WriteWordListWLC();
  ReadWordListWLC();
  FUZZ_CHECK(WLTopic == topic);
  FUZZ_CHECK(WLTopicInfo == info);
  FUZZ_CHECK(WLWordList == words);
  FUZZ_CHECK(WLClueList == clues);
}

void MergeAndAdd() {
  WLWordList = {"", "kept"};
  WLClueList = {"", "clue"};
  WLWordCount = 1;
  MergeWordListWLC();
  fuzz::CheckLoadedListShape();
  FUZZ_CHECK(WLWordList.at(1) == "kept");
  AddWordListToPuzzleWLC();
  FUZZ_CHECK(ActWordList.size() == ActClueList.size());
  for (std::size_t i = 1; i < ActWordList.size(); ++i) FUZZ_CHECK(ActWordList[i] != "CAT");
}

}  // namespace
}  // namespace lexivane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lexivane;
  const fuzz::RunScope run;
  fuzz::WriteInput("list.wlc", data, size);
  ReadWordListWLC();
  fuzz::CheckLoadedListShape();
  CheckWriteThenRead();
  WLName1 = "list";
  MergeAndAdd();
  return 0;
}
