#pragma once

#include <QString>

#include <string>

class QPrinter;

namespace lexivane {

// The program's one printer: the system's default queue, else its first
// queue, on that queue's own default paper; a PDF printer when there is no
// queue, so pages can be measured on any machine. The printer-setup dialogs
// change it in place. Needs a QGuiApplication.
QPrinter& Printer();

// Turns the printer to the page every job prints on: portrait, whatever a
// setup dialog offers, with margins of what it cannot print, no more (the
// page's margins are the teacher's alone). Qt's defaults, or those a setup
// dialog brings with another queue or paper, would come on top of them.
void UseJobPage(QPrinter& printer);

// Forgets a choice of pages a setup dialog made (a range, odd or even
// pages): no job draws only some of its pages, so one made once would
// drop pages from every later job in silence.
void PrintEveryPage(QPrinter& printer);

// The name of the queue a printer starts on: the default, else the first
// one; empty when there is none.
QString StartQueueName(const QString& defaultName, const QStringList& queueNames);

// "The printer "name"" for error messages, which are UTF-8 as the name is.
std::string ThePrinter(const QString& name);

}  // namespace lexivane
