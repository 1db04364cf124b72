/*
 * Keeps anchored controls in place as their parent resizes, and sets a dialog's window flags and
 * size limits from a border style. TAnchors::Set records a control's box and its parent's size at
 * that moment as the design. Apply measures each parent's growth since then, and Fit stretches,
 * moves or leaves the control on each axis. Set has to run once the design layout is in place,
 * before any resize.
 */
#include "tips/form_layout.h"

#include <QDialog>
#include <QWidget>

namespace lexivane {
namespace {

// One axis: a control anchored on both sides stretches, one anchored only on
// the far side moves, one anchored only on the near side stays.
void Fit(bool near, bool far, int design_start, int design_length, int growth, int& start, int& length) {
  // Example: design x 360, width 75, growth 50. Anchored right only gives x 410; both sides gives
  // width 125; left only, or neither, leaves it unchanged.
  start = design_start;
  length = design_length;
  if (near && far) {
    length += growth;
  } else if (far) {
    start += growth;
  }
}

bool Resizable(TFormBorderStyle style) {
  return style == TFormBorderStyle::bsSizeable || style == TFormBorderStyle::bsSizeToolWin;
}

}  // namespace

void TAnchors::Set(QWidget* control, Qt::Edges edges) {
  // Reads the parent's size, so the control must already have a parent.
  anchors_.push_back({control, edges, control->geometry(), control->parentWidget()->size()});
}

void TAnchors::Apply() {
  for (const Anchor& anchor : anchors_) {
    const QSize now = anchor.control->parentWidget()->size();
    int x = 0, width = 0, y = 0, height = 0;
    // Growth can be negative, so a shrinking parent moves or narrows controls by the same amount.
    Fit(anchor.edges & Qt::LeftEdge, anchor.edges & Qt::RightEdge, anchor.box.x(), anchor.box.width(),
        now.width() - anchor.parent_size.width(), x, width);
    Fit(anchor.edges & Qt::TopEdge, anchor.edges & Qt::BottomEdge, anchor.box.y(), anchor.box.height(),
        now.height() - anchor.parent_size.height(), y, height);
    anchor.control->setGeometry(x, y, width, height);
  }
}

void ApplyBorderStyle(QDialog& form, TFormBorderStyle style) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  // bsNone replaces the titled frame with a frameless window.
  if (style == TFormBorderStyle::bsNone) flags = Qt::Dialog | Qt::FramelessWindowHint;
  if (Resizable(style)) flags |= Qt::WindowMaximizeButtonHint;
  form.setWindowFlags(flags);
  SetClientSize(form, style, form.size());
}

void SetClientSize(QDialog& form, TFormBorderStyle style, QSize size) {
  if (Resizable(style)) {
    // The limits are reset so a size fixed under an earlier non-resizable style no longer holds
    // the dialog.
    form.setMinimumSize(0, 0);
    form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    form.resize(size);
  } else {
    form.setFixedSize(size);
  }
}

}  // namespace lexivane
