#include "tests/support/no_print_server.h"

#include <cstdlib>

namespace lexivane::test {

void UseNoPrintServer() {
  // A socket under a file: no server can ever listen there.
  ::setenv("CUPS_SERVER", "/dev/null/no-print-server", 1);
  // A default named here would still be looked up.
  ::unsetenv("LPDEST");
  ::unsetenv("PRINTER");
}

}  // namespace lexivane::test
