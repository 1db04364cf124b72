#pragma once

#include <QVariant>

#include <functional>
#include <unordered_map>

class QWidget;

namespace lexivane {

// What each control of a page showed when it was last filled from the
// settings. A control that shows something else now was changed by the
// teacher and not yet stored: only such a control stores into its setting,
// and filling the page again leaves it as the teacher left it.
class FilledValues {
 public:
  // The control's value now is its setting's.
  void Remember(const QWidget* control);
  // Never filled counts as changed: the control is all there is.
  bool Changed(const QWidget* control) const;
  // Runs `fill` as code, not as the teacher: the control's handlers stay
  // quiet, then its value is remembered.
  void Fill(QWidget* control, const std::function<void()>& fill);
  // The same for a control the teacher has not changed; a changed one is
  // left alone.
  void FillUnlessChanged(QWidget* control, const std::function<void()>& fill);

 private:
  std::unordered_map<const QWidget*, QVariant> filled_;
};

}  // namespace lexivane
