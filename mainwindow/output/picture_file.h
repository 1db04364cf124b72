#pragma once

#include <QImage>

#include <string>

namespace lexivane {

// Writes `image` to `path` as "bmp" or "jpg" (at `quality`, 1 to 100; -1
// for the format's default). The file is replaced whole or left as it was;
// an encoder or file error raises an AppError naming the file.
void WritePictureFile(const QImage& image, const std::string& path, const char* format,
                      int quality = -1);

// The JPEG quality of the setting JPegQuality, within what the encoder takes.
int JpegQualityOfSettings();

}  // namespace lexivane
