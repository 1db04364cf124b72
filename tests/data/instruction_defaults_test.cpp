/*
 * Checks that InstructionKey pads to at least two digits: 0 gives "Inst00" and 100 stays
 * "Inst100".
 */
#include "data/instruction_defaults.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(InstructionKey, IsInstAndTheNumberInTwoDigits) {
  const struct {
    int k;
    const char* key;
  } cases[] = {{1, "Inst01"}, {9, "Inst09"}, {10, "Inst10"}, {40, "Inst40"}, {0, "Inst00"}, {100, "Inst100"}};
  for (const auto& c : cases) EXPECT_EQ(InstructionKey(c.k), c.key) << c.k;
}

}  // namespace
}  // namespace lexivane
