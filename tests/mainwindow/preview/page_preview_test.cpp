/*
 * Tests of the page preview: how it fits the puzzle and word list pictures to their 546-pixel
 * panels and the printer's paper, keeps the margins off the printer's unprintable edge, counts
 * pages and turns the page buttons on or off, and copies the drawn picture into its paint box.
 * Each test builds a new TMainForm on a 1200 dpi PDF printer, so the sizes are the same on every
 * machine. ApplyPageGeometry and RefreshActivityPreview write globals such as ActPreviewWidth, the
 * margins and ActPageCount, and the tests read those globals back.
 */
#include "mainwindow/preview/page_preview.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "data/settings.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/widgets/paint_box.h"
#include "mainwindow/preview/preview_geometry.h"
#include "mainwindow/puzzle/puzzle_area.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "pages/page_model.h"
#include "pages/printer.h"
#include "tests/mainwindow/output/pdf_printer.h"
#include "tests/pages/puzzle_fixture.h"
#include "tests/pages/page_surface.h"
#include "tests/support/window_parts.h"

namespace lexivane {
namespace {

// The printer at a resolution of its own, which the tests read back.
void UsePdfPrinter(QPageSize::PageSizeId paper, double unprintableInches) {
  // The resolution differs from the shared helper's 600, so a reading of PrinterDpiX equal to 1200
  // shows the preview took it from this printer.
  test::UsePdfPrinter(paper, unprintableInches, 1200);
}

// Looks only at every second pixel in each direction, so a line one pixel wide on odd rows or
// columns can be missed.
bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if (test::IsInk(image.pixel(x, y))) return true;
  return false;
}

// Compares every pixel with the top-left one; an empty image has no pixels to compare and counts
// as one colour.
bool OneColour(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != image.pixel(0, 0)) return false;
  return true;
}

class PagePreviewTest : public ::testing::Test {
 protected:
  // ActPageReady starts at 0, so nothing is drawn until a test marks the page ready.
  void SetUp() override {
    UsePdfPrinter(QPageSize::Letter, 0.25);
    form_.Puz->PActCanvasPnl->setFixedWidth(546);
    form_.WLCanvas->WLCanvasPnl->setFixedWidth(546);
    ActPreviewFullSize = 0;
    WLPreviewFullSize = 0;
    ActPageReady = 0;
  }

  PagePreview& Preview() { return *form_.Preview; }
  PuzzlePageUi& Ui() { return *form_.Puz; }

  TMainForm form_;
};

struct PaperCase {
  QPageSize::PageSizeId paper;
  // It is the width times the paper's height over its width, rounded: Letter gives 516 × 11 / 8.5
  // = 667.8, so 668; Legal gives 849.9, so 850; A4 gives 516 × 297 / 210 = 729.8, so 730.
  int height;  // of a preview 516 pixels wide
};

class FittedPreviewTest : public PagePreviewTest,
                          public ::testing::WithParamInterface<PaperCase> {};

TEST_P(FittedPreviewTest, PageFillsThePanelLessTheScrollBar) {
  UsePdfPrinter(GetParam().paper, 0.25);
  Preview().ApplyPageGeometry();
  // 516 is 30 pixels less than the 546-pixel panels set in SetUp.
  const QSize size(516, GetParam().height);
  EXPECT_EQ(QSize(ActPreviewWidth, ActPreviewHeight), size);
  EXPECT_EQ(form_.ActBitmap.size(), size);
  EXPECT_EQ(Ui().PActPaintBox->size(), size);
  EXPECT_EQ(QSize(WLPreviewWidth, WLPreviewHeight), size);
  EXPECT_EQ(form_.WLBitmap.size(), size);
  EXPECT_EQ(form_.WLCanvas->WLPaintBox->size(), size);
  EXPECT_EQ(PrinterDpiX, 1200);
  EXPECT_EQ(PrinterDpiY, 1200);
}

INSTANTIATE_TEST_SUITE_P(Papers, FittedPreviewTest,
                         ::testing::Values(PaperCase{QPageSize::Letter, 668},
                                           PaperCase{QPageSize::Legal, 850},
                                           PaperCase{QPageSize::A4, 730}),
                         [](const auto& info) {
                           // Names each instance by its paper's key, such as "Letter".
                           return QPageSize::key(info.param.paper).toStdString();
                         });

// Legal paper makes the page taller than the panel; the window is shown and its events run so the
// scroll area has real sizes before the bar is moved to its end.
TEST_F(PagePreviewTest, ScrollBoxReachesTheBottomEdgeOfALongPage) {
  UsePdfPrinter(QPageSize::Legal, 0.25);
  test::Pages(form_, "MainPageControl")->setCurrentWidget(test::Page(form_, "PrintActPg"));
  form_.show();
  Preview().ApplyPageGeometry();
  QApplication::processEvents();
  QScrollBar* bar = Ui().PActScrollBox->verticalScrollBar();
  bar->setValue(bar->maximum());
  const QWidget* viewport = Ui().PActScrollBox->viewport();
  // Maps the paint box's last pixel row into the viewport; after the bar is at its end, that row
  // must lie above the viewport's bottom.
  const QPoint bottom = Ui().PActPaintBox->mapTo(viewport, QPoint(0, ActPreviewHeight - 1));
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_LT(bottom.y(), viewport->height());
  EXPECT_EQ(Ui().PActPaintBox->mapTo(Ui().PActScrollBox->widget(), QPoint(0, 0)).y(), 8);
}

TEST(PreviewGeometryTest, PanelNarrowerThanTheScrollBarStillGetsAPicture) {
  // The panel width of 12 is narrower than the scroll bar, and the picture's width and height
  // still come out as at least 1.
  const PreviewGeometry g = FitPreview(false, 12, 96, 8.5, 11.0);
  EXPECT_EQ(g.width, 1);
  EXPECT_EQ(g.height, 1);
  EXPECT_GE(g.pixPerInchX, 0);
}

// 516 pixels across 8.5 inches is 60.7 pixels per inch, which rounds to 61.
TEST_F(PagePreviewTest, LetterPaperIn546PixelPanelIs61PixelsPerInch) {
  Preview().ApplyPageGeometry();
  EXPECT_FLOAT_EQ(PageWidthIn, 8.5f);
  EXPECT_FLOAT_EQ(PageHeightIn, 11.0f);
  EXPECT_EQ(ActPixPerInchX, 61);
  EXPECT_EQ(ActPixPerInchY, 61);
  EXPECT_EQ(WLPixPerInchX, 61);
  EXPECT_EQ(WLPixPerInchY, 61);
}

TEST_F(PagePreviewTest, TogglingThePreviewWidthTwiceReturnsToTheFirstWidth) {
  const int screenPpi = ScreenPixPerInch();
  Preview().ApplyPageGeometry();
  ActPreviewFullSize = 1;
  Preview().ApplyPageGeometry();
  // At full size the preview uses the screen's own resolution: at 96 pixels per inch it is 8.5 ×
  // 96 = 816 wide and 11 × 96 = 1056 high.
  EXPECT_EQ(ActPreviewWidth, RoundHalfEven(8.5 * screenPpi));
  EXPECT_EQ(ActPreviewHeight, 11 * screenPpi);
  EXPECT_EQ(ActPixPerInchX, screenPpi);
  EXPECT_EQ(form_.ActBitmap.width(), ActPreviewWidth);
  EXPECT_EQ(Ui().PActPaintBox->width(), ActPreviewWidth);
  // WLPreviewFullSize is still 0, so the word list preview stays fitted to its panel.
  EXPECT_EQ(WLPreviewWidth, 516) << "the word list preview has its own switch";

  ActPreviewFullSize = 0;
  Preview().ApplyPageGeometry();
  EXPECT_EQ(ActPreviewWidth, 516);
  EXPECT_EQ(ActPixPerInchX, 61);
  EXPECT_EQ(form_.ActBitmap.width(), 516);
}

struct MarginCase {
  const char* name;
  float* margin;
  // A pointer to the spin box member in PuzzlePageUi, so one loop can check all four controls.
  QDoubleSpinBox* PuzzlePageUi::*control;
  double maximum;
};

const MarginCase kMargins[] = {
    {"left", &LeftMargin, &PuzzlePageUi::ProgLMargin, 7.0},
    {"right", &RightMargin, &PuzzlePageUi::ProgRMargin, 7.0},
    {"top", &TopMargin, &PuzzlePageUi::ProgTMargin, 9.0},
    {"bottom", &BottomMargin, &PuzzlePageUi::ProgBMargin, 9.0},
};

// At 0.2 inch, each margin lies inside the 0.25-inch unprintable edge, so it is raised to that
// edge, and so is each spin box's minimum.
TEST_F(PagePreviewTest, MarginInsideTheUnprintableEdgeMovesOutAndTheMinimumOnlyRises) {
  for (const MarginCase& m : kMargins) *m.margin = 0.2f;
  Preview().ApplyPageGeometry();
  for (const MarginCase& m : kMargins) {
    EXPECT_FLOAT_EQ(*m.margin, 0.25f) << m.name;
    EXPECT_DOUBLE_EQ((Ui().*m.control)->minimum(), 0.25) << m.name;
  }

  // A printer with a narrower edge moves the margin, but not the minimum.
  UsePdfPrinter(QPageSize::Letter, 0.125);
  for (const MarginCase& m : kMargins) *m.margin = 0.05f;
  Preview().ApplyPageGeometry();
  for (const MarginCase& m : kMargins) {
    EXPECT_FLOAT_EQ(*m.margin, 0.125f) << m.name;
    EXPECT_DOUBLE_EQ((Ui().*m.control)->minimum(), 0.25) << m.name;
  }
}

// Clearing ActBitmap means any ink found afterwards comes from a redraw during ApplyPageGeometry,
// made when the minimum rose to 0.5 and lifted the value shown from 0.45.
TEST_F(PagePreviewTest, MinimumRaisedAboveTheShownValueRunsTheChangeHandler) {
  test::UseSudokuPage();
  ActPageReady = 1;
  for (const MarginCase& m : kMargins) (Ui().*m.control)->setValue(0.45);
  UsePdfPrinter(QPageSize::Letter, 0.5);
  for (const MarginCase& m : kMargins) *m.margin = 0.45f;
  form_.ActBitmap = QImage();
  Preview().ApplyPageGeometry();
  for (const MarginCase& m : kMargins) {
    EXPECT_DOUBLE_EQ((Ui().*m.control)->value(), 0.5) << m.name;
    EXPECT_FLOAT_EQ(*m.margin, 0.5f) << m.name;
  }
  EXPECT_TRUE(HasInk(form_.ActBitmap)) << "the change handler refreshed the preview";
}

// For each control, 1.5 is stored in its margin and redraws the cleared picture, and 99 is cut
// down to that control's maximum.
TEST_F(PagePreviewTest, MarginControlsClampStoreAndRefresh) {
  test::UseSudokuPage();
  ActPageReady = 1;
  for (const MarginCase& m : kMargins) {
    QDoubleSpinBox* control = Ui().*m.control;
    EXPECT_EQ(control->decimals(), 2) << m.name;
    EXPECT_DOUBLE_EQ(control->singleStep(), 0.01) << m.name;
    EXPECT_DOUBLE_EQ(control->maximum(), m.maximum) << m.name;
    form_.ActBitmap = QImage();
    control->setValue(1.5);
    EXPECT_FLOAT_EQ(*m.margin, 1.5f) << m.name;
    EXPECT_TRUE(HasInk(form_.ActBitmap)) << m.name;
    control->setValue(99.0);
    EXPECT_FLOAT_EQ(*m.margin, static_cast<float>(m.maximum)) << m.name;
  }
}

TEST_F(PagePreviewTest, SudokuIsDrawnWithItsPageButtonsOff) {
  test::UseSudokuPage();
  ActPageReady = 1;
  Ui().ProgPrevPageBtn->setEnabled(true);
  Ui().ProgNextPageBtn->setEnabled(true);
  Preview().RefreshActivityPreview();
  EXPECT_EQ(ActPageCount, 0) << "a sudoku page is not counted";
  EXPECT_EQ(ActPageNo, 1);
  EXPECT_EQ(ActPrintMode, kPreviewPage);
  EXPECT_FALSE(Ui().ProgPrevPageBtn->isEnabled());
  EXPECT_FALSE(Ui().ProgNextPageBtn->isEnabled());
  EXPECT_TRUE(HasInk(form_.ActBitmap));
}

// Eighty more across clues make the clue list run past one page; ActPageNo is set to 2 to show
// that a refresh goes back to page 1.
TEST_F(PagePreviewTest, LongCrosswordCountsSeveralPagesAndEnablesThePageButtons) {
  test::UseSmallLayout(kActCrossword);
  test::AddAcrossEntries(80);
  ActPageReady = 1;
  ActPageNo = 2;
  Preview().RefreshActivityPreview();
  EXPECT_GT(ActPageCount, 1);
  EXPECT_EQ(ActPageNo, 1) << "every refresh shows page 1";
  EXPECT_TRUE(Ui().ProgPrevPageBtn->isEnabled());
  EXPECT_TRUE(Ui().ProgNextPageBtn->isEnabled());
}

// ActPageReady is left at 0 from SetUp; the page count of 7 must stay as it was, and no picture
// may be made.
TEST_F(PagePreviewTest, NothingHappensUntilThePageIsReady) {
  test::UseSudokuPage();
  ActPageCount = 7;
  Preview().RefreshActivityPreview();
  EXPECT_EQ(ActPageCount, 7);
  EXPECT_TRUE(form_.ActBitmap.isNull());
}

// The paint box draws the picture one pixel in from its top-left corner, so pixel p of ActBitmap
// shows at p + (1, 1).
TEST_F(PagePreviewTest, PaintBoxCopiesThePictureOnePixelInAndSetsThePageLabel) {
  test::UseSmallLayout(kActCrossword);
  ActPageReady = 1;
  Preview().RefreshActivityPreview();
  const QImage shown = Ui().PActPaintBox->grab().toImage();
  EXPECT_EQ(Ui().ProgPgNumLbl->text(), "Page 1 of 1");
  for (QPoint p : {QPoint(0, 0), QPoint(100, 150), QPoint(300, 400)})
    EXPECT_EQ(shown.pixel(p + QPoint(1, 1)), form_.ActBitmap.pixel(p)) << p.x() << "," << p.y();
}

TEST_F(PagePreviewTest, NoPlacedWordShowsNoPictureAndNoLabel) {
  test::UseSmallLayout(kActCrossword);
  ActPageReady = 1;
  Preview().RefreshActivityPreview();
  // The puzzle is drawn first and the placed count is then set to zero. The label is filled in
  // beforehand, so an empty label shows that the paint cleared it.
  PuzPlacedCount = 0;
  Ui().ProgPgNumLbl->setText("Page 1 of 1");
  const QImage shown = Ui().PActPaintBox->grab().toImage();
  EXPECT_EQ(Ui().ProgPgNumLbl->text(), "");
  EXPECT_TRUE(HasInk(form_.ActBitmap));
  EXPECT_TRUE(OneColour(shown)) << "the puzzle drawn before is not shown";
}

// Only the picture is blue; pixel (0, 0) is outside it, in the one-pixel border.
TEST_F(PagePreviewTest, WordListPaintBoxCopiesItsPictureOnePixelIn) {
  Preview().ApplyPageGeometry();
  form_.WLBitmap.fill(Qt::blue);
  const QImage shown = form_.WLCanvas->WLPaintBox->grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(Qt::blue));
  EXPECT_EQ(QColor(shown.pixel(shown.width() - 1, shown.height() - 1)), QColor(Qt::blue));
  EXPECT_NE(QColor(shown.pixel(0, 0)), QColor(Qt::blue));
}

TEST_F(PagePreviewTest, WindowPaintKeepsThePageLabelOffTheWordListPage) {
  test::UseSudokuPage();
  ActPageNo = 1;
  ActPageCount = 1;
  test::Pages(form_, "MainPageControl")->setCurrentWidget(test::Page(form_, "WLGridPage"));
  // On the word list page, FormPaint clears the puzzle page's label. Grabbing the window after
  // moving to the puzzle page paints it, and that fills the label in again from ActPageNo and
  // ActPageCount.
  Preview().FormPaint();
  EXPECT_EQ(Ui().ProgPgNumLbl->text(), "");
  test::Pages(form_, "MainPageControl")->setCurrentWidget(test::Page(form_, "PrintActPg"));
  form_.grab();
  EXPECT_EQ(Ui().ProgPgNumLbl->text(), "Page 1 of 1");
}

}  // namespace
}  // namespace lexivane
