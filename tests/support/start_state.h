#pragma once

namespace lexivane::test {

// Installs the listeners every test program runs with: before each test a
// fresh, empty home folder (see temp_home.h) and the program's state back
// to its start values, so a test finds what a fresh process would,
// whichever tests ran before it.
void InstallStartStateListeners();

}  // namespace lexivane::test
