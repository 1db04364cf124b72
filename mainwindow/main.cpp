#include <QApplication>
#include <QIcon>

#include "mainwindow/main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lexivane");
  QApplication::setApplicationDisplayName("Lexivane");
  lexivane::TMainForm window;
  QApplication::setWindowIcon(QIcon(":/lexivane/lexivane.png"));
  window.show();
  return QApplication::exec();
}
