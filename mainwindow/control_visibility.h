#pragma once

class QWidget;

namespace lexivane {

// Shows or hides a control, also one that sits on a tool bar, where only
// its action can hide it.
void SetControlVisible(QWidget* control, bool visible);

}  // namespace lexivane
