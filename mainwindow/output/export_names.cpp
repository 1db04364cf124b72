/*
 * Turns the path chosen for Save into the names of the files it writes. ExportTargetOf splits the
 * path into folder, base name and kind. NamedPart joins folder and base and, when ActFileName is
 * 1, adds the suffix of CurActivity. The PDF, text and picture names then add a copy suffix (from
 * WhichForm or the picture's copy), a form number, a page letter and the extension.
 */
#include "mainwindow/output/export_names.h"

#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/output/activity_loops.h"
#include "platform/text.h"

namespace lexivane {
namespace {

std::string Extension(ExportKind kind) {
  switch (kind) {
    case ExportKind::Pdf: return ".pdf";
    case ExportKind::Bitmap: return ".bmp";
    case ExportKind::Jpeg: return ".jpg";
    case ExportKind::Text: return ".txt";
  }
  // Reached only by a value outside the four cases.
  return ".pdf";
}

std::string NamedPart(const ExportTarget& target) {
  return target.folder + target.base + (ActFileName == 1 ? ActivitySuffix(CurActivity) : "");
}

}  // namespace

std::optional<ExportTarget> ExportTargetOf(const std::string& path) {
  ExportTarget target;
  const std::size_t slash = path.find_last_of('/');
  // For "out/quiz.PDF", nameStart is 4, folder is "out/" and name is "quiz.PDF"; a path with no
  // slash has an empty folder.
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  target.folder = path.substr(0, nameStart);
  const std::string name = path.substr(nameStart);
  // Only the last dot counts: "quiz.v2.jpg" has base "quiz.v2".
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) {
    target.base = name;
    return target;
  }
  target.base = name.substr(0, dot);
  const std::string extension = name.substr(dot);
  for (ExportKind kind : {ExportKind::Pdf, ExportKind::Bitmap, ExportKind::Jpeg, ExportKind::Text}) {
    if (EqualsIgnoringCase(extension, Extension(kind))) {
      target.kind = kind;
      return target;
    }
  }
  // A name like "quiz.png" gets no target.
  return std::nullopt;
}

std::string ActivitySuffix(int activity) {
  switch (activity) {
    case kActKrissKrossClues: return "-KC";
    case kActKrissKrossFirstLetter: return "-KF";
    case kActKrissKrossWords: return "-KW";
    case kActCrossword: return "-CP";
    case kActSudoku: return "-SD";
    default: return "";
  }
}

std::string CopySuffix(int whichForm) { return whichForm == 1 ? "-S" : "-T"; }

std::string PdfFileName(const ExportTarget& target) { return NamedPart(target) + ".pdf"; }

std::string TextFileName(const ExportTarget& target) {
  // A text of both copies holds the two, like the PDF document, and is
  // named like it, without a copy suffix.
  const bool oneCopy = WhichForm != kBothCopies;
  return NamedPart(target) + (ActFileName == 1 && oneCopy ? CopySuffix(WhichForm) : "") + ".txt";
}

std::string PictureFileName(const ExportTarget& target, const PicturePage& picture) {
  std::string name = NamedPart(target);
  if (ActFileName == 1 || picture.bothCopies) name += CopySuffix(picture.copy);
  if (picture.forms > 1) name += std::to_string(picture.form);
  // Page 1 adds 'A' and page 2 adds 'B'. With both copies, copy 2, form 2 of 3 and page 2 of 2,
  // the base "quiz" becomes "quiz-T2B".
  if (picture.pageCount > 1) name += static_cast<char>(64 + picture.page);
  return name + Extension(target.kind);
}

}  // namespace lexivane
