#pragma once

class QMenuBar;

namespace lexivane {

// Qt's menu bar takes the keyboard while its menus are used from the keys,
// and gives it back to the widget that had it; when none had it, the bar
// keeps it after its menu has closed, and takes every letter typed for a
// menu's access key: "s" opens the Settings menu and the next letter runs
// one of its commands. Here a key that reaches the bar while no menu of it
// is open or chosen makes the bar let go of the keyboard, and goes on to
// the window as with no control focused: a letter goes nowhere, Tab goes to
// the first control.
void KeepKeysFromIdleMenuBar(QMenuBar* bar);

}  // namespace lexivane
