#pragma once

#include <string>

class QImage;

namespace lexivane {

struct ActivityLoopEnv;
struct ExportTarget;

// Writes the activity on screen, in every form and the chosen copies, to
// the files `target` names: one PDF document, one picture per page, or one
// text file of the copy on screen. Files are replaced whole or not at all.
void ExportActivity(const ActivityLoopEnv& env, const ExportTarget& target);

// The preview bitmap as a JPEG file at the quality of JPegQuality.
bool SaveActivityAsJpeg(const QImage& bitmap, const std::string& fileName);

// The plain-text rendering of the activity on screen, as its lines.
std::string ActivityTextBytes();

}  // namespace lexivane
