/*
 * Wraps the QTextEdit calls the tip renderer needs. It works through the edit's current character
 * format, so the text inserted next takes the chosen attributes. Text arrives in Windows-1252 and
 * is converted by ToQString.
 */
#include "tips/tip_text_format.h"

#include "pages/qt_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

namespace lexivane {

void InsertText(QTextEdit& control, const std::string& text) {
  if (!text.empty()) control.insertPlainText(ToQString(text));
}

void RestoreDefaultAttributes(QTextEdit& control) {
  QTextCharFormat format;
  // FontPropertiesAll copies every font property, so the edit's family, size and style all replace
  // those left by earlier markup.
  format.setFont(control.font(), QTextCharFormat::FontPropertiesAll);
  format.setForeground(control.palette().color(QPalette::Text));
  control.setCurrentCharFormat(format);
}

void SetInsertionStyle(QTextEdit& control, TFontStyle style, bool on) {
  QTextCharFormat format = control.currentCharFormat();
  switch (style) {
    // Only the chosen attribute changes; the rest of the current format stays as earlier markup
    // left it.
    case TFontStyle::Bold: format.setFontWeight(on ? QFont::Bold : QFont::Normal); break;
    case TFontStyle::Italic: format.setFontItalic(on); break;
    case TFontStyle::Underline: format.setFontUnderline(on); break;
  }
  control.setCurrentCharFormat(format);
}

void SetInsertionColor(QTextEdit& control, TColor color) {
  QTextCharFormat format = control.currentCharFormat();
  const QColor shown = ColorToQColor(color, control.palette());
  // clNone, clDefault and scheme indexes with no role give an invalid QColor; the explicit colour
  // is then removed, so the text falls back to the edit's own.
  if (shown.isValid()) {
    format.setForeground(shown);
  } else {
    format.clearForeground();
  }
  control.setCurrentCharFormat(format);
}

double InsertionPointSize(const QTextEdit& control) {
  const double size = control.currentCharFormat().fontPointSize();
  // fontPointSize is 0 when the format sets no size, and the edit's font size is used then.
  return size > 0 ? size : control.font().pointSizeF();
}

void AppendEmptyLine(QTextEdit& control) {
  // The format is kept and set back afterwards, because moving the cursor into the new block gives
  // it the format at that position.
  const QTextCharFormat format = control.currentCharFormat();
  QTextCursor cursor = control.textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertBlock();
  control.setTextCursor(cursor);
  control.setCurrentCharFormat(format);
}

bool HasBullet(const QTextEdit& control) { return control.textCursor().currentList() != nullptr; }

// Asking for the state already in place does nothing. Turning the bullet off takes the block out
// of its list and clears the indent the list left behind.
void SetBullet(QTextEdit& control, bool on) {
  QTextCursor cursor = control.textCursor();
  QTextList* list = cursor.currentList();
  if (on && !list) {
    cursor.createList(QTextListFormat::ListDisc);
  } else if (!on && list) {
    list->remove(cursor.block());
    QTextBlockFormat block = cursor.blockFormat();
    block.setIndent(0);
    cursor.setBlockFormat(block);
  }
}

}  // namespace lexivane
