/*
 * Runs the non-widget tests with no print server and a fresh home and start state for each test.
 */
#include "tests/support/no_print_server.h"
#include "tests/support/start_state.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  lexivane::test::UseNoPrintServer();
  ::testing::InitGoogleTest(&argc, argv);
  lexivane::test::InstallStartStateListeners();
  return RUN_ALL_TESTS();
}
