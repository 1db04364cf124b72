/*
 * Keeps each control's last filled value in a map keyed by its pointer, and compares the control's
 * value now with it to spot changes the user made.
 */
#include "mainwindow/settings/filled_values.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace lexivane {
namespace {

QVariant ValueOf(const QWidget* control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->isChecked();
  if (const auto* spin = qobject_cast<const QSpinBox*>(control)) return spin->value();
  // Other control types give an empty QVariant.
  return {};
}

}  // namespace

void FilledValues::Remember(const QWidget* control) { filled_[control] = ValueOf(control); }

bool FilledValues::Changed(const QWidget* control) const {
  const auto found = filled_.find(control);
  return found == filled_.end() || found->second != ValueOf(control);
}

void FilledValues::Fill(QWidget* control, const std::function<void()>& fill) {
  {
    // The blocker ends with the braces, so signals resume before Remember records the new value.
    const QSignalBlocker quiet(control);
    fill();
  }
  Remember(control);
}

void FilledValues::FillUnlessChanged(QWidget* control, const std::function<void()>& fill) {
  if (!Changed(control)) Fill(control, fill);
}

}  // namespace lexivane
