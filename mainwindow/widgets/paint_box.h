#pragma once

#include <QWidget>

#include <functional>

namespace lexivane {

// A plain widget whose painting is done by its owner's paint handler.
class PaintBox : public QWidget {
 public:
  using PaintHandler = std::function<void(QPainter&)>;

  explicit PaintBox(QWidget* parent = nullptr) : QWidget(parent) {}
  void SetPaintHandler(PaintHandler handler) { paint_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PaintHandler paint_;
};

}  // namespace lexivane
