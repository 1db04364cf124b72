#pragma once

#include <QObject>

#include <functional>

namespace lexivane {

// Runs one command of the window. An error it raises ends the command: the
// busy cursor goes, the error's message is shown in an error box, and the
// window goes on.
void RunCommand(const std::function<void()>& command);

// Connects `signal` of `sender` to `handler`, run as a command. The
// signal's arguments are dropped: handlers read their control's state.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectCommand(Sender* sender, Signal signal, QObject* context,
                                       Handler handler) {
  return QObject::connect(sender, signal, context,
                          [handler](auto&&...) { RunCommand(handler); });
}

}  // namespace lexivane
