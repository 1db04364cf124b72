#pragma once

#include <QFile>
#include <QString>

#include <string>
#include <string_view>

// Paths are the file system's own bytes (UTF-8), never Windows-1252 texts:
// they become a QString only to be shown and come back from one as they
// were chosen.
namespace lexivane {

inline QString PathToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string PathFromQString(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace lexivane
