/*
 * Runs the widget tests under one QApplication, offscreen unless the environment already picks a
 * platform, with a fresh home and start state for each test.
 */
#include "tests/support/no_print_server.h"
#include "tests/support/start_state.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
#ifndef LEXIVANE_MACHINE_PRINT_SERVER
  lexivane::test::UseNoPrintServer();
#endif
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lexivane");
  ::testing::InitGoogleTest(&argc, argv);
  lexivane::test::InstallStartStateListeners();
  return RUN_ALL_TESTS();
}
