#include "mainwindow/file_filters.h"

#include <QStringList>

namespace lexivane {
namespace {

// A filter of a file dialog: the description, and its pattern also in
// capitals, since lists come from machines whose file names ignore case.
QString Filter(const QString& description, const QString& pattern) {
  QString patterns = pattern + " " + pattern.toUpper();
  if (pattern.endsWith("?")) {
    const QString bare = pattern.chopped(1);
    patterns += " " + bare + " " + bare.toUpper();
  }
  return description + " (" + patterns + ")";
}

}  // namespace

const QString& OpenFilter() {
  static const QString filter = QStringList{
      Filter("Word List Files (*.wlc)", "*.wl?"),
      Filter("Comma Separated Values (*.csv)", "*.csv"),
      Filter("Sudoku Files (*.sud)", "*.sud")}.join(";;");
  return filter;
}

const QString& SaveFilter() {
  static const QString filter = QStringList{
      Filter("Word List Files (*.wlc)", "*.wl?"),
      Filter("Comma Separated Values (*.csv)", "*.csv"),
      Filter("HTML Word List (*.htm)", "*.htm"),
      Filter("Sudoku Files (*.sud)", "*.sud")}.join(";;");
  return filter;
}

const QString& ImportFilter() {
  static const QString filter = QStringList{
      Filter("Comma Separated Values (*.csv)", "*.csv"),
      Filter("Text Files(*.txt)", "*.txt"),
      "All Files (*.*) (*)"}.join(";;");
  return filter;
}

}  // namespace lexivane
