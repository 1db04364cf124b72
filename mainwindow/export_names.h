#pragma once

#include <optional>
#include <string>

// The names of the files the Save command of the puzzle page writes.
namespace lexivane {

enum class ExportKind { Pdf, Bitmap, Jpeg, Text };

// The chosen path split into the folder (ending in "/", or empty), the file
// name without its last extension, and the kind that extension asks for.
// Folder, name and every file name below are UTF-8 bytes, as paths are.
struct ExportTarget {
  std::string folder;
  std::string base;
  ExportKind kind = ExportKind::Pdf;
};

// The target of `path`; a name without an extension is a PDF document. No
// value for an extension other than .pdf, .bmp, .jpg and .txt (in any case).
std::optional<ExportTarget> ExportTargetOf(const std::string& path);

// "-KC", "-KF", "-KW", "-CP" or "-SD" for the activities 17 to 21.
std::string ActivitySuffix(int activity);
// "-S" for the student copy (1), "-T" otherwise.
std::string CopySuffix(int whichForm);

// Both follow the settings ActFileName and CurActivity; the text file
// carries the copy suffix of WhichForm.
std::string PdfFileName(const ExportTarget& target);
std::string TextFileName(const ExportTarget& target);

// The picture of page `page` of `pageCount` in form `form` of `forms`, for
// the copy `whichForm` being drawn.
std::string PictureFileName(const ExportTarget& target, int whichForm, int form, int forms,
                            int page, int pageCount);

}  // namespace lexivane
