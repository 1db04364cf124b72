/*
 * Builds spooler job titles from the loaded list's file name, or from its topic when that is
 * empty, joined to the kind of output with " - ".
 */
#include "mainwindow/common/job_titles.h"

#include "data/globals.h"
#include "pages/qt_path.h"
#include "pages/qt_text.h"

namespace lexivane {
namespace {

QString ListName() { return WLName1.empty() ? ToQString(WLTopic) : PathToQString(WLName1); }

QString Named(const QString& name, const QString& kind) {
  return name.isEmpty() ? kind : name + " - " + kind;
}

}  // namespace

QString WordListJobTitle() { return Named(ListName(), "Word List"); }

QString PuzzleJobTitle() {
  const bool known = CurActivity >= 0 && CurActivity < static_cast<int>(ActivityNames.size());
  // An out-of-range CurActivity takes kActNone's name instead.
  const QString kind = ToQString(ActivityNames.at(known ? CurActivity : kActNone));
  if (CurActivity == kActSudoku) return kind;
  return Named(ListName(), kind);
}

}  // namespace lexivane
