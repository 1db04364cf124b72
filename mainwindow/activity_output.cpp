/*
 * Binds the puzzle page's output helper to its form.
 */
#include "mainwindow/activity_output.h"

namespace lexivane {

ActivityOutput::ActivityOutput(TMainForm& form) : form_(form) {}
ActivityOutput::~ActivityOutput() = default;

}  // namespace lexivane
