#include "mainwindow/output/activity_export.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/output/activity_loops.h"
#include "mainwindow/output/activity_output.h"
#include "mainwindow/output/activity_page_steps.h"
#include "mainwindow/output/export_names.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/common/replace_question.h"
#include "mainwindow/output/picture_file.h"
#include "pages/page_model.h"
#include "pages/qt_path.h"
#include "plaintext/text_export.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/text.h"

#include <set>

namespace lexivane {
namespace {

bool HasTextRendering() { return CurActivity >= kActKrissKrossClues && CurActivity <= kActSudoku; }

// One PDF document in memory, a page of the layout's own paper at the
// screen's resolution for each page drawn; written out when finished.
class PdfSink : public PageSink {
 public:
  explicit PdfSink(std::string path)
      : path_(std::move(path)), ppi_(ScreenPixPerInch()), writer_(&buffer_) {
    buffer_.open(QIODevice::WriteOnly);
    writer_.setResolution(ppi_);
    writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer_.setCreator("Lexivane");
  }

  int PageCount() override { return TargetPageCount(Canvas(), ppi_, ppi_); }

  void Page(int /*form*/, int page, int /*pageCount*/) override {
    QPainter& canvas = Canvas();
    if (pageUsed_) {
      writer_.setPageSize(LayoutPaper());
      if (!writer_.newPage()) throw AppError("Unable to write to " + path_);
    }
    pageUsed_ = true;
    TargetStep(canvas, page, ppi_, ppi_);
  }

  // Ends the document and writes it out. (Should an error come first,
  // the painter ends the document as it goes, and nothing is written.)
  void Write() {
    Canvas();  // a document with no page still gets its one empty page
    painter_.end();
    WriteFileAtomically(path_, buffer_.data().toStdString());
  }

 private:
  // PageWidthIn by PageHeightIn, whole pixels at the resolution.
  QPageSize LayoutPaper() const {
    const double width = RoundHalfEven(static_cast<double>(PageWidthIn) * ppi_);
    const double height = RoundHalfEven(static_cast<double>(PageHeightIn) * ppi_);
    return QPageSize(QSizeF(width / ppi_, height / ppi_), QPageSize::Inch, QString(),
                     QPageSize::ExactMatch);
  }

  QPainter& Canvas() {
    if (!painter_.isActive()) {
      writer_.setPageSize(LayoutPaper());
      if (!painter_.begin(&writer_)) throw AppError("Unable to write to " + path_);
    }
    return painter_;
  }

  std::string path_;  // UTF-8
  int ppi_;
  QBuffer buffer_;
  QPdfWriter writer_;
  QPainter painter_;
  bool pageUsed_ = false;
};

// The teacher would not have an existing picture replaced.
struct ReplaceDeclined {};

class PictureSink : public PageSink {
 public:
  // Made before the loop, while WhichForm still tells whether both copies go.
  PictureSink(const QImage& bitmap, const ExportTarget& target, int forms)
      : bitmap_(bitmap), target_(target), forms_(forms), bothCopies_(WhichForm == 3) {}

  int PageCount() override { return ActPageCount; }

  void Page(int form, int page, int pageCount) override {
    const std::string path =
        PictureFileName(target_, {WhichForm, bothCopies_, form, forms_, page, pageCount});
    MayWrite(path);
    if (target_.kind == ExportKind::Jpeg) {
      SaveActivityAsJpeg(bitmap_, path);
    } else {
      WritePictureFile(bitmap_, path, "bmp");
    }
  }

  // Removes the pictures this export made where none were before.
  void RemoveNewFiles() const {
    for (const std::string& path : created_) QFile::remove(PathToQString(path));
  }

 private:
  // The names are known only as the pages are drawn, so the question comes
  // at the first picture that would replace a file; its answer holds for
  // the rest of the export.
  void MayWrite(const std::string& path) {
    if (written_.count(path) != 0) return;
    written_.insert(path);
    if (!FileExists(path)) {
      created_.push_back(path);
      return;
    }
    if (asked_) return;
    asked_ = true;
    if (!MayReplaceFile(path)) throw ReplaceDeclined{};
  }

  const QImage& bitmap_;
  const ExportTarget& target_;
  int forms_;
  bool bothCopies_;
  bool asked_ = false;
  std::set<std::string> written_;
  std::vector<std::string> created_;
};

// A sudoku written to PDF keeps the screen's line widths.
class PdfExportingFlag {
 public:
  PdfExportingFlag() { PdfExporting = CurActivity == kActSudoku ? 1 : 0; }
  ~PdfExportingFlag() { PdfExporting = 0; }
};

bool ExportPdf(const ActivityLoopEnv& env, const ExportTarget& target) {
  const std::string path = PdfFileName(target);
  if (!MayReplaceFile(path)) return false;
  PdfSink sink(path);
  {
    PdfExportingFlag flag;
    RunActivityForms(env, sink, LoopPoints(false));
  }
  sink.Write();
  return true;
}

bool ExportPictures(const ActivityLoopEnv& env, const ExportTarget& target) {
  PictureSink sink(env.parts.ActBitmap, target, ActivityFormCount(env.host));
  try {
    RunActivityForms(env, sink, LoopPoints(false));
  } catch (const ReplaceDeclined&) {
    sink.RemoveNewFiles();
    return false;
  }
  return true;
}

bool ExportText(const ExportTarget& target) {
  if (!HasTextRendering()) return true;
  const std::string path = TextFileName(target);
  if (!MayReplaceFile(path)) return false;
  WriteFileAtomically(path, ActivityTextBytes());
  return true;
}

}  // namespace

bool ExportActivity(const ActivityLoopEnv& env, const ExportTarget& target) {
  const RunningJob running;
  switch (target.kind) {
    case ExportKind::Pdf:
      return ExportPdf(env, target);
    case ExportKind::Bitmap:
    case ExportKind::Jpeg:
      return ExportPictures(env, target);
    case ExportKind::Text:
      return ExportText(target);
  }
  return true;
}

bool SaveActivityAsJpeg(const QImage& bitmap, const std::string& fileName) {
  WritePictureFile(bitmap, fileName, "jpg", JpegQualityOfSettings());
  return true;
}

StringList ActivityTextLines() {
  const BothCopiesGuard copies;
  if (!copies.Both()) {
    ActTextExport();
    return TextOutList;
  }
  // Both copies go in one file, as in one PDF document: the student's
  // first, then the key.
  StringList lines;
  for (int copy : {1, 2}) {
    WhichForm = copy;
    ActTextExport();
    if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    lines.insert(lines.end(), TextOutList.begin(), TextOutList.end());
  }
  return lines;
}

std::string ActivityTextBytes() { return JoinLinesCrLf(ActivityTextLines()); }

}  // namespace lexivane
