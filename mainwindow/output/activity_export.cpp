#include "mainwindow/output/activity_export.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "data/globals.h"
#include "data/settings.h"
#include "mainwindow/output/activity_loops.h"
#include "mainwindow/output/activity_output.h"
#include "mainwindow/output/activity_page_steps.h"
#include "mainwindow/output/export_names.h"
#include "mainwindow/common/job_gate.h"
#include "mainwindow/output/picture_file.h"
#include "pages/page_model.h"
#include "plaintext/text_export.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/text.h"

namespace lexivane {
namespace {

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

class PictureSink : public PageSink {
 public:
  // Made before the loop, while WhichForm still tells whether both copies go.
  PictureSink(const QImage& bitmap, const ExportTarget& target, int forms)
      : bitmap_(bitmap), target_(target), forms_(forms), bothCopies_(WhichForm == 3) {}

  int PageCount() override { return ActPageCount; }

  void Page(int form, int page, int pageCount) override {
    const std::string path =
        PictureFileName(target_, {WhichForm, bothCopies_, form, forms_, page, pageCount});
    if (target_.kind == ExportKind::Jpeg) {
      SaveActivityAsJpeg(bitmap_, path);
    } else {
      WritePictureFile(bitmap_, path, "bmp");
    }
  }

 private:
  const QImage& bitmap_;
  const ExportTarget& target_;
  int forms_;
  bool bothCopies_;
};

// A sudoku written to PDF keeps the screen's line widths.
class PdfExportingFlag {
 public:
  PdfExportingFlag() { PdfExporting = CurActivity == kActSudoku ? 1 : 0; }
  ~PdfExportingFlag() { PdfExporting = 0; }
};

void ExportPdf(const ActivityLoopEnv& env, const ExportTarget& target) {
  PdfSink sink(PdfFileName(target));
  {
    PdfExportingFlag flag;
    RunActivityForms(env, sink, LoopPoints(false));
  }
  sink.Write();
}

void ExportPictures(const ActivityLoopEnv& env, const ExportTarget& target) {
  PictureSink sink(env.parts.ActBitmap, target, ActivityFormCount(env.host));
  RunActivityForms(env, sink, LoopPoints(false));
}

bool HasTextRendering() { return CurActivity >= kActKrissKrossClues && CurActivity <= kActSudoku; }

}  // namespace

void ExportActivity(const ActivityLoopEnv& env, const ExportTarget& target) {
  const RunningJob running;
  switch (target.kind) {
    case ExportKind::Pdf:
      ExportPdf(env, target);
      break;
    case ExportKind::Bitmap:
    case ExportKind::Jpeg:
      ExportPictures(env, target);
      break;
    case ExportKind::Text:
      if (HasTextRendering()) WriteFileAtomically(TextFileName(target), ActivityTextBytes());
      break;
  }
}

bool SaveActivityAsJpeg(const QImage& bitmap, const std::string& fileName) {
  WritePictureFile(bitmap, fileName, "jpg", JpegQualityOfSettings());
  return true;
}

std::string ActivityTextBytes() {
  ActTextExport();
  return JoinLinesCrLf(TextOutList);
}

}  // namespace lexivane
