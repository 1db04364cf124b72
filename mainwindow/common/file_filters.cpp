#include "mainwindow/common/file_filters.h"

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

// The word list dialogs' filters; Save also offers the HTML table.
QString WordListFilters(bool withHtml) {
  QStringList filters{Filter("Word List Files (*.wlc)", "*.wl?"),
                      Filter("Comma Separated Values (*.csv)", "*.csv")};
  if (withHtml) filters << Filter("HTML Word List (*.htm)", "*.htm");
  filters << Filter("Sudoku Files (*.sud)", "*.sud");
  return filters.join(";;");
}

}  // namespace

const QString& OpenFilter() {
  static const QString filter = WordListFilters(false);
  return filter;
}

const QString& SaveFilter() {
  static const QString filter = WordListFilters(true);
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
