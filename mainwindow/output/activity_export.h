#pragma once

#include <string>

#include "data/globals.h"

class QImage;

namespace lexivane {

struct ActivityLoopEnv;
struct ExportTarget;

// Writes the activity on screen, in every form and the chosen copies, to
// the files `target` names: one PDF document, one picture per page, or one
// text file of the copies chosen. Files are replaced whole or not at all,
// and only when the teacher says so; false when the teacher would not have
// one replaced (the pictures this export made are then removed again).
bool ExportActivity(const ActivityLoopEnv& env, const ExportTarget& target);

// The preview bitmap as a JPEG file at the quality of JPegQuality.
bool SaveActivityAsJpeg(const QImage& bitmap, const std::string& fileName);

// The text of the activity on screen, for the file and the clipboard alike:
// the plain-text rendering of the copy chosen; with both copies the
// student's and then the key, an empty line between them.
StringList ActivityTextLines();

// Those lines as the text file holds them, each ended in CR LF.
std::string ActivityTextBytes();

}  // namespace lexivane
