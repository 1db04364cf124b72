#pragma once

#include <filesystem>

namespace lexivane::test {

// The temporary home folder of the running test; HOME and the XDG folders
// point inside it, so no test touches the user's real settings.
std::filesystem::path TempHome();

// Installs a listener that gives every test a fresh, empty home folder and
// removes it when the test ends.
void InstallTempHomeListener();

}  // namespace lexivane::test
