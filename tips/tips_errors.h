#pragma once

#include <functional>
#include <string>

class QWidget;

namespace lexivane {

// Shows an error met inside a tips form (a tip that cannot be rendered) and
// lets the form go on. A message box by default; the program or a test may
// put its own reporter in place (an empty function restores the box).
using TipsErrorReporter = std::function<void(QWidget* parent, const std::string& message)>;
void SetTipsErrorReporter(TipsErrorReporter reporter);
void ShowTipsError(QWidget* parent, const std::string& message);

}  // namespace lexivane
