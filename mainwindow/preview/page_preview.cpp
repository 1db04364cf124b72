#include "mainwindow/preview/page_preview.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/common/command_runner.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/preview/preview_geometry.h"
#include "mainwindow/preview/preview_host.h"
#include "mainwindow/widgets/paint_box.h"
#include "mainwindow/widgets/puzzle_page_ui.h"
#include "pages/activity_page.h"
#include "pages/page_model.h"
#include "pages/print_object.h"
#include "pages/printer.h"

namespace lexivane {
namespace {

// A bitmap keeps its picture while its size stays; a new size starts white.
void SizeBitmap(QImage& bitmap, int width, int height) {
  if (bitmap.width() == width && bitmap.height() == height) return;
  bitmap = QImage(width, height, QImage::Format_RGB32);
  bitmap.fill(Qt::white);
}

// A margin inside the printer's unprintable edge moves out to it, and so
// does its control's lowest value, which from then on only goes up.
void KeepMarginPrintable(float& margin, float unprintable, QDoubleSpinBox& control,
                         bool& minimumSet) {
  if (margin >= unprintable) return;
  margin = unprintable;
  if (minimumSet && unprintable <= control.minimum()) return;
  minimumSet = true;
  control.setMinimum(unprintable);
}

// The scroll box around a paint box sets its range on a layout request of
// its own; the box's new size alone does not reach it.
void ScrollRangeFollows(const QWidget& box) {
  for (QWidget* w = box.parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
      QCoreApplication::postEvent(scroll, new QEvent(QEvent::LayoutRequest));
      return;
    }
  }
}

// The paint box and the bitmap take the preview's size.
PreviewGeometry SizePreview(int fullSize, const QWidget& panel, PaintBox& box, QImage& bitmap) {
  const PreviewGeometry g =
      FitPreview(fullSize == 1, panel.width(), ScreenPixPerInch(), PageWidthIn, PageHeightIn);
  box.setFixedSize(g.width, g.height);
  ScrollRangeFollows(box);
  SizeBitmap(bitmap, g.width, g.height);
  return g;
}

void StoreMargin(float& margin, const QDoubleSpinBox& control) {
  margin = static_cast<float>(control.value());
}

}  // namespace

PagePreview::PagePreview(const PreviewWindowParts& parts, std::unique_ptr<PreviewHost> host)
    : parts_(parts), host_(std::move(host)) {
  PuzzlePageUi& ui = parts_.Puz;
  // A running job keeps the margins it began with.
  const auto connectMargin = [this](QDoubleSpinBox* control, void (PagePreview::*handler)(),
                                    const float& margin) {
    ConnectRefusedDuringJob(
        control, &QDoubleSpinBox::valueChanged, this, [this, handler] { (this->*handler)(); },
        [control, &margin] {
          const QSignalBlocker quiet(control);
          control->setValue(margin);
        });
  };
  connectMargin(ui.ProgLMargin, &PagePreview::ProgLMarginChange, LeftMargin);
  connectMargin(ui.ProgRMargin, &PagePreview::ProgRMarginChange, RightMargin);
  connectMargin(ui.ProgTMargin, &PagePreview::ProgTMarginChange, TopMargin);
  connectMargin(ui.ProgBMargin, &PagePreview::ProgBMarginChange, BottomMargin);
  ui.PActPaintBox->SetPaintHandler([this](QPainter& painter) { PActPaintBoxPaint(painter); });
  parts_.WLCanvas.WLPaintBox->SetPaintHandler(
      [this](QPainter& painter) { WLPaintBoxPaint(painter); });
  parts_.window.installEventFilter(this);
}

PagePreview::~PagePreview() = default;

void PagePreview::ApplyPageGeometry() {
  TPrintObject& printObj = host_->PrintObject();
  try {
    printObj.MeasurePrinter();
  } catch (const std::exception&) {
    UseLayoutPaper();
    throw;
  }
  KeepMarginsPrintable();
  PageWidthIn = printObj.PageWidthInches();
  PageHeightIn = printObj.PageHeightInches();
  PrinterDpiX = printObj.LogPixelsX;
  PrinterDpiY = printObj.LogPixelsY;
  SizePreviews();
}

// The paper of the printer's page layout is known even when its printable
// area is not: the previews keep a page of the right shape until the next
// job measures the printer again.
void PagePreview::UseLayoutPaper() {
  const QSizeF paper = Printer().pageLayout().fullRect(QPageLayout::Inch).size();
  if (!paper.isEmpty()) {
    PageWidthIn = static_cast<float>(paper.width());
    PageHeightIn = static_cast<float>(paper.height());
  }
  SizePreviews();
}

void PagePreview::KeepMarginsPrintable() {
  PuzzlePageUi& ui = parts_.Puz;
  const TPrintObject& printObj = host_->PrintObject();
  KeepMarginPrintable(TopMargin, printObj.TopOffsetInches(), *ui.ProgTMargin, minimumSet_[0]);
  KeepMarginPrintable(BottomMargin, printObj.BottomOffsetInches(), *ui.ProgBMargin,
                      minimumSet_[1]);
  KeepMarginPrintable(LeftMargin, printObj.LeftOffsetInches(), *ui.ProgLMargin, minimumSet_[2]);
  KeepMarginPrintable(RightMargin, printObj.RightOffsetInches(), *ui.ProgRMargin,
                      minimumSet_[3]);
}

void PagePreview::SizePreviews() {
  PuzzlePageUi& ui = parts_.Puz;
  const PreviewGeometry act =
      SizePreview(ActPreviewFullSize, *ui.PActCanvasPnl, *ui.PActPaintBox, parts_.ActBitmap);
  ActPreviewWidth = act.width;
  ActPreviewHeight = act.height;
  ActPixPerInchX = act.pixPerInchX;
  ActPixPerInchY = act.pixPerInchY;

  WordListPrintCanvas& canvas = parts_.WLCanvas;
  const PreviewGeometry wl =
      SizePreview(WLPreviewFullSize, *canvas.WLCanvasPnl, *canvas.WLPaintBox, parts_.WLBitmap);
  WLPreviewWidth = wl.width;
  WLPreviewHeight = wl.height;
  WLPixPerInchX = wl.pixPerInchX;
  WLPixPerInchY = wl.pixPerInchY;
}

void PagePreview::RefreshActivityPreview() {
  if (!host_->ActivityPageReady()) return;
  CountActivityPages();
  ActPrintMode = kPreviewPage;
  ApplyPageGeometry();
  if (ActPageNo == 0) ActPageNo = 1;
  DrawActivityInto(ActPrintMode);
  parts_.window.update();
}

void PagePreview::CountActivityPages() {
  ActPrintMode = kCountPages;
  ActPageNo = 0;
  ActPageCount = 0;
  ApplyPageGeometry();
  DrawActivityInto(ActPrintMode);
  const bool severalPages = ActPageCount > 1;
  parts_.Puz.ProgPrevPageBtn->setEnabled(severalPages);
  parts_.Puz.ProgNextPageBtn->setEnabled(severalPages);
}

void PagePreview::DrawActivityInto(int mode) {
  QPainter painter(&parts_.ActBitmap);
  DrawActivityPage(painter, ActPageNo, parts_.ActBitmap.width(), parts_.window.height(), mode,
                   ActPixPerInchX, ActPixPerInchY);
}

bool PagePreview::ShowPageLabel() {
  QLabel& label = *parts_.Puz.ProgPgNumLbl;
  const bool hasPage = CurActivity == kActSudoku || PuzPlacedCount >= 1;
  const QString text =
      hasPage ? QString("Page %1 of %2").arg(ActPageNo).arg(ActPageCount) : QString();
  // Only a changed text, so painting never asks for another paint.
  if (label.text() != text) label.setText(text);
  return hasPage;
}

void PagePreview::PActPaintBoxPaint(QPainter& painter) {
  if (ShowPageLabel()) painter.drawImage(1, 1, parts_.ActBitmap);
}

void PagePreview::WLPaintBoxPaint(QPainter& painter) { painter.drawImage(1, 1, parts_.WLBitmap); }

// The word list preview paints itself; on the other pages the page label
// follows the puzzle preview.
void PagePreview::FormPaint() {
  if (!host_->WordListPageShown()) ShowPageLabel();
}

bool PagePreview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &parts_.window && event->type() == QEvent::Paint) FormPaint();
  return false;
}

void PagePreview::ProgLMarginChange() {
  StoreMargin(LeftMargin, *parts_.Puz.ProgLMargin);
  RefreshActivityPreview();
}

void PagePreview::ProgRMarginChange() {
  StoreMargin(RightMargin, *parts_.Puz.ProgRMargin);
  RefreshActivityPreview();
}

void PagePreview::ProgTMarginChange() {
  StoreMargin(TopMargin, *parts_.Puz.ProgTMargin);
  RefreshActivityPreview();
}

void PagePreview::ProgBMarginChange() {
  StoreMargin(BottomMargin, *parts_.Puz.ProgBMargin);
  RefreshActivityPreview();
}

}  // namespace lexivane
