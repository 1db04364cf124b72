#include <QApplication>
#include <QIcon>

#include "mainwindow/main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lexivane");
  QApplication::setApplicationDisplayName("Lexivane");
  lexivane::TMainForm window;
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) window.CommandLineList = arguments.at(1);
  QApplication::setWindowIcon(QIcon(":/lexivane/lexivane.png"));
  window.show();
  return QApplication::exec();
}
