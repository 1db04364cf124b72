#pragma once

// The preview area: the page geometry and the pictures of both page
// previews. It asks the window only through PreviewHost.

#include <QObject>

#include <memory>

class QImage;
class QPainter;
class QWidget;

namespace lexivane {

class PreviewHost;
struct PuzzlePageUi;
struct WordListPrintCanvas;

// The window's widgets the previews size, paint and watch.
struct PreviewWindowParts {
  // Watched for paints and repainted; its height bounds the drawing.
  QWidget& window;
  PuzzlePageUi& Puz;
  WordListPrintCanvas& WLCanvas;
  QImage& ActBitmap;
  QImage& WLBitmap;
};

// The page geometry shared by both previews, the puzzle preview's refresh
// and page count, the paint handlers and the margin controls.
class PagePreview : public QObject {
 public:
  PagePreview(const PreviewWindowParts& parts, std::unique_ptr<PreviewHost> host);
  ~PagePreview() override;

  void ApplyPageGeometry();
  void RefreshActivityPreview();
  void CountActivityPages();

  // Paint handlers: each copies its picture; the page label follows the
  // puzzle preview.
  void PActPaintBoxPaint(QPainter& painter);
  void WLPaintBoxPaint(QPainter& painter);
  void FormPaint();

  void ProgLMarginChange();
  void ProgRMarginChange();
  void ProgTMarginChange();
  void ProgBMarginChange();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UseLayoutPaper();
  void KeepMarginsPrintable();
  void SizePreviews();
  void DrawActivityInto(int mode);
  // Sets the page label; false when there is no puzzle page to show.
  bool ShowPageLabel();

  PreviewWindowParts parts_;
  std::unique_ptr<PreviewHost> host_;
  // Whether a margin control's lowest value was set from the printer: top,
  // bottom, left, right.
  bool minimumSet_[4] = {false, false, false, false};
};

}  // namespace lexivane
