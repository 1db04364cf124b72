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

// Both follow the settings ActFileName and CurActivity; the text file of
// one copy carries the copy suffix of WhichForm, that of both copies none.
std::string PdfFileName(const ExportTarget& target);
std::string TextFileName(const ExportTarget& target);

// One picture a Save writes: the copy being drawn (WhichForm 1 or 2) and
// whether the job draws both, its form of the forms the job makes, its page.
struct PicturePage {
  int copy = 1;
  bool bothCopies = false;
  int form = 1;
  int forms = 1;
  int page = 1;
  int pageCount = 1;
};

// Each picture of a job gets a name of its own: the two copies of a
// both-copies job differ by their copy suffix even without ActFileName.
std::string PictureFileName(const ExportTarget& target, const PicturePage& picture);

}  // namespace lexivane
