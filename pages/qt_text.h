#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "platform/cp1252.h"

// Texts are Windows-1252 bytes inside the program and QString only where
// they meet Qt.
namespace lexivane {

inline QString ToQString(std::string_view cp1252) {
  return QString::fromStdU16String(Cp1252ToUtf16(cp1252));
}

// Raises an AppError for a character Windows-1252 cannot hold.
inline std::string FromQString(const QString& text) {
  return Utf16ToCp1252(text.toStdU16String());
}

}  // namespace lexivane
