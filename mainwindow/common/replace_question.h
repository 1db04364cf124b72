#pragma once

#include <QString>

#include <functional>
#include <string>

namespace lexivane {

// Asks before the file at `path` is replaced, naming it as it is on disk.
// True when it may be written: no such file exists, or the teacher said Yes.
bool MayReplaceFile(const std::string& path);

// The save dialog, shown again while the teacher will not have replaced
// the file that saving under the chosen name really writes: `written` of
// that name. The chosen name, or an empty one when the dialog is cancelled.
QString ChooseSavePath(const QString& title, QString suggested, const QString& filter,
                       const std::function<std::string(const QString&)>& written);

}  // namespace lexivane
