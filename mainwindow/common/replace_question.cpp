/*
 * Asks about overwriting in place of the save dialog's own question. The question names the file
 * the chosen name actually writes, and a No goes back to the dialog.
 */
#include "mainwindow/common/replace_question.h"

#include "data/file_path.h"
#include "mainwindow/common/dialog_facade.h"
#include "pages/qt_path.h"
#include "platform/file_io.h"

namespace lexivane {

bool MayReplaceFile(const std::string& path) {
  if (!FileExists(path)) return true;
  return Dialogs().AskYesNo(PathToQString(SplitFilePath(path).name) +
                            " already exists.\nDo you want to replace it?");
}

QString ChooseSavePath(const QString& title, QString suggested, const QString& filter,
                       const std::function<std::string(const QString&)>& written) {
  for (;;) {
    const QString path = Dialogs().SaveFileNameUnconfirmed(title, suggested, filter);
    if (path.isEmpty() || MayReplaceFile(written(path))) return path;
    // After a No, the dialog comes back showing the name just chosen.
    suggested = path;
  }
}

}  // namespace lexivane
