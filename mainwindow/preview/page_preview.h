#pragma once

#include <QObject>

class QPainter;

namespace lexivane {

class TMainForm;

// The page geometry shared by both previews, the puzzle preview's refresh
// and page count, the paint handlers and the margin controls.
class PagePreview : public QObject {
 public:
  explicit PagePreview(TMainForm& form);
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

  TMainForm& form_;
  // Whether a margin control's lowest value was set from the printer: top,
  // bottom, left, right.
  bool minimumSet_[4] = {false, false, false, false};
};

}  // namespace lexivane
