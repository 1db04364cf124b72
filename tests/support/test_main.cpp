#include "tests/support/start_state.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  lexivane::test::InstallStartStateListeners();
  return RUN_ALL_TESTS();
}
