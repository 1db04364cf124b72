#pragma once

namespace lexivane::test {

// Keeps the machine's print server out of a test program and the programs
// it starts: libcups, and Qt's list of printers through it, is pointed at a
// server that cannot exist, so every test meets a machine without printers
// whatever this one has. Tests that need a spooler script their own. Call
// before the first use of a printer.
void UseNoPrintServer();

}  // namespace lexivane::test
