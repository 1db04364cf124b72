#pragma once

#include <filesystem>
#include <functional>

namespace lexivane::test {

// Runs `attempt` where `folder` (inside TempHome) cannot be written: the
// folder is made read-only (its files stay writable), and when the tests run as root, who may write
// anywhere, the attempt runs in a child process without root's rights.
// `attempt` returns whether it saw what the test expects.
void ExpectInReadOnlyFolder(const std::filesystem::path& folder,
                            const std::function<bool()>& attempt);

// Runs `attempt` as a user without root's rights: as it is when the tests
// run as another user, else in a child process that has given them up.
// `attempt` returns whether it saw what the test expects.
void ExpectWithoutRootRights(const std::function<bool()>& attempt);

}  // namespace lexivane::test
