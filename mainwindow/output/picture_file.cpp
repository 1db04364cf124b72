/*
 * Encodes an image into memory first and only then writes the bytes with WriteFileAtomically, so
 * an encoder failure raises AppError before the file is touched.
 */
#include "mainwindow/output/picture_file.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>

#include "data/settings.h"
#include "platform/errors.h"
#include "platform/file_io.h"

namespace lexivane {

void WritePictureFile(const QImage& image, const std::string& path, const char* format,
                      int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image)) throw AppError("Unable to write to " + path);
  WriteFileAtomically(path, bytes.toStdString());
}

// A setting of 0 gives 1, and 150 gives 100.
int JpegQualityOfSettings() { return std::clamp(JPegQuality, 1, 100); }

}  // namespace lexivane
