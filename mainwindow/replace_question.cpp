/*
 * Returns true when the path names no existing file; otherwise asks whether to replace it, naming
 * only the part after the last '/', and returns the answer.
 */
#include "mainwindow/replace_question.h"

#include "mainwindow/dialog_facade.h"
#include "pages/qt_text.h"
#include "platform/file_io.h"

namespace lexivane {

bool MayReplaceFile(const std::string& path) {
  if (!FileExists(path)) return true;
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return Dialogs().AskYesNo(ToQString(name) + " already exists.\nDo you want to replace it?");
}

}  // namespace lexivane
