#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

#include "pages/printer.h"

namespace lexivane {
namespace {

// A machine with a print server and a default queue looks to every test
// like one without printers, so pages measure and print alike anywhere.
TEST(NoPrintServerTest, TestsMeetAMachineWithoutPrinters) {
  EXPECT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
  EXPECT_TRUE(QPrinterInfo::defaultPrinter().isNull());
  EXPECT_EQ(Printer().outputFormat(), QPrinter::PdfFormat);
}

}  // namespace
}  // namespace lexivane
