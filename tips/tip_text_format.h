#pragma once

#include "tips/tip_colors.h"

#include <string>

class QTextEdit;

// What the tip renderer asks of a rich text field: text and character
// attributes at the insertion point, appended lines and bullets.
namespace lexivane {

enum class TFontStyle { Bold, Italic, Underline };

// Inserts Windows-1252 text at the insertion point in its attributes.
void InsertText(QTextEdit& control, const std::string& text);

// The field's own font and text colour become the insertion attributes.
void RestoreDefaultAttributes(QTextEdit& control);

void SetInsertionStyle(QTextEdit& control, TFontStyle style, bool on);
void SetInsertionColor(QTextEdit& control, TColor color);
double InsertionPointSize(const QTextEdit& control);

// A new empty paragraph at the end, which takes the insertion point.
void AppendEmptyLine(QTextEdit& control);

bool HasBullet(const QTextEdit& control);
void SetBullet(QTextEdit& control, bool on);

}  // namespace lexivane
