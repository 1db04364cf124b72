#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace lexivane {

// Whether pop-up hints show; the preferences switch it.
extern bool HintsOn;

// Receives the long part of the hint now current, empty when none is.
using HintHandler = std::function<void(const QString&)>;

// From now on pop-up hints show only while HintsOn is set, and the long
// part of every hint under the mouse (or of a highlighted menu entry) goes
// to `handler` instead of Qt's own status bar message. The handler lives as
// long as `window`.
void InstallHintHandler(QWidget& window, HintHandler handler);

// The delay before a pop-up hint, in tenths of a second.
void SetHintPause(int tenths);

}  // namespace lexivane
