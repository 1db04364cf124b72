#pragma once

#include "tips/tips.h"

#include <QRect>
#include <QSize>

#include <vector>

class QDialog;
class QWidget;

namespace lexivane {

// Keeps controls at their distance from the anchored edges of their parent
// when it changes size.
class TAnchors {
 public:
  // Takes the control's present box and its parent's size as the design.
  void Set(QWidget* control, Qt::Edges edges);
  void Apply();

 private:
  struct Anchor {
    QWidget* control;
    Qt::Edges edges;
    QRect box;
    QSize parent_size;
  };
  std::vector<Anchor> anchors_;
};

// Fixed size for the dialog styles, resizable for the sizeable ones.
void ApplyBorderStyle(QDialog& form, TFormBorderStyle style);

// Sets a client size that the border style then holds.
void SetClientSize(QDialog& form, TFormBorderStyle style, QSize size);

}  // namespace lexivane
