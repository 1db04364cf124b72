#pragma once

class QPrinter;

namespace lexivane {

// The program's one printer: the system's default printer when there is
// one, otherwise a PDF printer, so pages can be measured on any machine.
// The printer-setup dialogs change it in place. Needs a QGuiApplication.
QPrinter& Printer();

}  // namespace lexivane
