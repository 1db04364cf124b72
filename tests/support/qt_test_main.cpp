/*
 * Runs the linked tests inside a Qt application, offscreen unless QT_QPA_PLATFORM is already set,
 * with no print server reachable.
 */
#include "tests/support/no_print_server.h"
#include "tests/support/start_state.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  lexivane::test::UseNoPrintServer();
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  lexivane::test::InstallStartStateListeners();
  return RUN_ALL_TESTS();
}
