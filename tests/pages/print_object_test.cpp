#include "pages/print_object.h"

#include <QPageLayout>
#include <QPrinter>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pages/page_model.h"
#include "pages/printer.h"
#include "platform/errors.h"
#include "tests/pages/page_surface.h"

namespace lexivane {
namespace {

QPrinter& LetterPrinterWithMargins(QMarginsF inches) {
  QPrinter& printer = Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(600);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageMargins(inches, QPageLayout::Inch);
  return printer;
}

TEST(PrintObjectTest, MeasuresPaperOffsetsAndGapsOfEachSide) {
  // Every side differs, so a swapped side or offset shows.
  QPrinter& printer = LetterPrinterWithMargins(QMarginsF(0.5, 0.25, 0.125, 0.75));
  TPrintObject print;
  print.MeasurePrinter(printer);
  EXPECT_EQ(print.LogPixelsX, 600);
  EXPECT_EQ(print.LogPixelsY, 600);
  EXPECT_EQ(print.PhysWidth, 5100);
  EXPECT_EQ(print.PhysHeight, 6600);
  EXPECT_FLOAT_EQ(print.PageWidthInches(), 8.5f);
  EXPECT_FLOAT_EQ(print.PageHeightInches(), 11.0f);
  EXPECT_EQ(print.OffsetLeft, 300);
  EXPECT_EQ(print.OffsetTop, 150);
  EXPECT_EQ(print.GapRight, 75);
  EXPECT_EQ(print.GapBottom, 450);
  EXPECT_FLOAT_EQ(print.LeftOffsetInches(), 0.5f);
  EXPECT_FLOAT_EQ(print.TopOffsetInches(), 0.25f);
  EXPECT_FLOAT_EQ(print.RightOffsetInches(), 0.125f);
  EXPECT_FLOAT_EQ(print.BottomOffsetInches(), 0.75f);
}

TEST(PrintObjectTest, ProgramPrinterCanBeMeasuredWithoutAnyInstalledPrinter) {
  TPrintObject print;
  print.MeasurePrinter();
  EXPECT_GT(print.LogPixelsX, 0);
  EXPECT_GT(print.PageWidthInches(), 1.0f);
  EXPECT_GE(print.LeftOffsetInches(), 0.0f);
  EXPECT_GE(print.RightOffsetInches(), 0.0f);
}

// Qt's own default margins would come on top of the teacher's.
TEST(PrintObjectTest, ProgramPrinterHasNoMarginsBeyondWhatItCannotPrint) {
  const QPageLayout layout = Printer().pageLayout();
  EXPECT_EQ(layout.margins(), layout.minimumMargins());
}

// Pens are counted in printer pixels: a one-pixel grid line has to show on
// paper, and a sudoku's tripled box lines must come out about as thick as
// the doubled ones of the screen (1.5 points at 96 pixels per inch).
TEST(PrintObjectTest, ProgramPrinterDrawsLinesThatShowOnPaper) {
  TPrintObject print;
  print.MeasurePrinter();
  const double point_per_pixel = 72.0 / print.LogPixelsX;
  EXPECT_GE(point_per_pixel, 0.2);
  EXPECT_NEAR(6 * point_per_pixel, 2 * 72.0 / 96, 0.1);
}

TEST(PrintObjectTest, PrinterThatReportsNothingUsableRaisesAClearError) {
  const PrinterReadings good{"Office", 600, 600, QRect(0, 0, 5100, 6600),
                             QRect(150, 150, 4800, 6300)};
  std::vector<PrinterReadings> bad(4, good);
  bad[0].dpiX = 0;
  bad[1].dpiY = -1;
  bad[2].paper = QRect();
  bad[3].page = QRect(150, 150, 5100, 6300);  // wider than the paper
  for (const PrinterReadings& readings : bad) {
    TPrintObject print;
    print.MeasurePrinter(good);
    try {
      print.MeasurePrinter(readings);
      ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
      EXPECT_NE(std::string(e.what()).find("The printer \"Office\""), std::string::npos);
    }
    EXPECT_EQ(print.PhysWidth, 5100) << "a failed measurement keeps the last one";
  }
}

// A machine whose queues have no default still prints on a queue of its own.
TEST(PrinterTest, StartsOnTheDefaultQueueElseTheFirst) {
  struct Case {
    QString defaultName;
    QStringList queues;
    QString start;
  };
  const Case cases[] = {
      {"Office", {"Annex", "Office"}, "Office"},
      {"", {"Annex", "Office"}, "Annex"},
      {"", {}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StartQueueName(c.defaultName, c.queues), c.start) << c.queues.join(',').toStdString();
}

// Error messages are UTF-8, so the name shows whole, as the system spells it.
TEST(PrinterTest, MessagesNameThePrinterWhole) {
  EXPECT_EQ(ThePrinter(QString::fromUtf8("Salle \xc3\xa9t\xc3\xa9")),
            "The printer \"Salle \xc3\xa9t\xc3\xa9\"");
  EXPECT_EQ(ThePrinter(QString::fromUtf8("Room \xe2\x82\xac" "5 \xe4\xb8\xad")),
            "The printer \"Room \xe2\x82\xac" "5 \xe4\xb8\xad\"");
  EXPECT_EQ(ThePrinter(""), "The printer");
}

TEST(PageModelTest, RoundsHalvesToTheEvenNeighbour) {
  const std::vector<std::pair<double, int>> cases = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {564.7, 565}, {2.4999, 2}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
  EXPECT_EQ(InchesToPixels(0.25, 50), 12);  // 12.5
  EXPECT_EQ(InchesToPixels(0.75, 50), 38);  // 37.5
}

// A zero resolution turns text widths infinite and positions undefined, and
// an edited file's margins can lie millions of inches off; neither may wrap
// round to the other side of the page.
TEST(PageModelTest, UndefinedAndFarOffPositionsStayOffThePage) {
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(InchesToPixels(infinity, 0), 0);
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
  for (double far : {2.0e7 * 1200, infinity}) {
    EXPECT_GT(RoundHalfEven(far), 1'000'000'000) << far;
    EXPECT_LT(RoundHalfEven(-far), -1'000'000'000) << far;
  }
}

TEST(PageModelTest, ScreenIsTheOffscreenPlatformsNinetySix) { EXPECT_EQ(ScreenPixPerInch(), 96); }

}  // namespace
}  // namespace lexivane
