/*
 * Sends user messages to one process-wide handler kept in a function-local static; while none is
 * set, the text goes to standard error.
 */
#include "platform/messages.h"

#include <iostream>

namespace lexivane {
namespace {

MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
}

}  // namespace

void ShowMessage(const std::string& text) {
  if (Handler()) {
    Handler()(text);
    return;
  }
  std::cerr << text << '\n';
}

void SetMessageHandler(MessageHandler handler) { Handler() = std::move(handler); }

}  // namespace lexivane
