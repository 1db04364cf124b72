#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  lexivane::test::InstallTempHomeListener();
  return RUN_ALL_TESTS();
}
