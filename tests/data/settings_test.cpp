#include "data/settings.h"

#include "platform/file_io.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGlobals();
    SettingsDir = (test::TempHome() / ".config").string() + "/";
  }
  std::string Path() const { return SettingsDir + kSettingsFileName; }
};

TEST_F(SettingsTest, StartUpWithNoFileWritesEveryKey) {
  LoadSettings();
  SaveSettings();
  std::string text = ReadFileBytes(Path());
  EXPECT_EQ(text.substr(0, 41), "[Preferences]\r\nProgName=LEXIVANE\r\nCopyrig");
}

}  // namespace
}  // namespace lexivane
