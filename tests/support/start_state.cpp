#include "tests/support/start_state.h"

#include "platform/start_state.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace lexivane::test {
namespace {

class StartStateListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ResetToStartState(); }
};

}  // namespace

void InstallStartStateListeners() {
  InstallTempHomeListener();
  // Appended after the home: a reset may read where the settings live.
  ::testing::UnitTest::GetInstance()->listeners().Append(new StartStateListener);
}

}  // namespace lexivane::test
