#include "tests/support/read_only_folder.h"

#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace lexivane::test {

void ExpectInReadOnlyFolder(const std::filesystem::path& folder,
                            const std::function<bool()>& attempt) {
  namespace fs = std::filesystem;
  const auto readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec;
  // Open the way down from the home folder only: never touch what lies
  // outside it, such as /tmp itself.
  const fs::path home = TempHome();
  const fs::path inside = folder.lexically_relative(home);
  if (home.empty() || inside.empty() || *inside.begin() == "..") {
    ADD_FAILURE() << folder << " is not inside the test's home " << home;
    return;
  }
  for (fs::path p = folder; p != home && p != p.parent_path(); p = p.parent_path())
    fs::permissions(p, readable);
  fs::permissions(home, readable);
  // Only the folder may stop the write: its files stay writable for whoever
  // runs the attempt, so a check on the file itself cannot stand in for it.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file())
      fs::permissions(entry.path(), fs::perms::owner_write | fs::perms::group_write |
                                        fs::perms::others_write | fs::perms::owner_read |
                                        fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  ExpectWithoutRootRights(attempt);
}

void ExpectWithoutRootRights(const std::function<bool()>& attempt) {
  if (::geteuid() != 0) {
    EXPECT_TRUE(attempt());
    return;
  }
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const gid_t nobody = 65534;
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) std::_Exit(2);
        std::_Exit(attempt() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace lexivane::test
