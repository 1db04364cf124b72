// Imports any bytes as comma-separated text: one entry per line.
#include "data/globals.h"
#include "data/wordlist_wlc.h"
#include "platform/text.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lexivane;
  const fuzz::RunScope run;
  // WriteInput returns the full path in the temporary folder, and that path goes into MergeName;
  // RunScope had set MergeName to "list", which ImportWordList would otherwise read.
  MergeName = fuzz::WriteInput("import.csv", data, size);
  ImportWordList();
  fuzz::CheckLoadedListShape();
  const auto lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  // One entry per input line plus the empty placeholder at index 0, so three lines must give four
  // elements.
  FUZZ_CHECK(WLWordList.size() == lines.size() + 1);
  FUZZ_CHECK(WLName1 == "import" && WordListExt.empty());
  return 0;
}
