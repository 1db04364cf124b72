#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "mainwindow/window/main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lexivane");
  lexivane::TMainForm window;
  // The argument's own bytes: a path is never decoded on its way in.
  if (argc > 1) window.CommandLineList = argv[1];
  QApplication::setWindowIcon(QIcon(":/lexivane/lexivane.png"));
  window.show();
  // The first activation's work opens dialogs of its own: run it once the
  // window is up and the event loop runs.
  QTimer::singleShot(0, &window, [&window] { window.FormActivate(); });
  return QApplication::exec();
}
