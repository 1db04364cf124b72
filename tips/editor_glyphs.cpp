/*
 * Draws each button picture of the tips editor with QPainter on a transparent 16 by 16 pixmap and
 * wraps it as an icon. Triangle gives the arrow shapes, and Draw combines them with bars for the
 * "all" glyphs, or draws a tick, a filled triangle or a cross instead.
 */
#include "tips/editor_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lexivane {
namespace {

// A triangle 5 wide and 10 tall with its point at y 8. Pointing right, left_x is the base:
// Triangle(true, 6) has its base at x 6 and its tip at x 11. Pointing left, the base is at left_x
// + 5.
QPolygonF Triangle(bool right, qreal left_x) {
  const qreal tip = right ? left_x + 5 : left_x;
  const qreal base = right ? left_x : left_x + 5;
  return QPolygonF({QPointF(base, 3), QPointF(tip, 8), QPointF(base, 13)});
}

void Draw(QPainter& painter, TEditorGlyph glyph) {
  // Filled shapes with no outline are the default here; Add and Delete switch to a 2 pixel
  // coloured pen.
  painter.setBrush(Qt::black);
  painter.setPen(Qt::NoPen);
  switch (glyph) {
    case TEditorGlyph::Include: painter.drawPolygon(Triangle(true, 6)); break;
    case TEditorGlyph::IncludeAll:
      painter.drawPolygon(Triangle(true, 4));
      painter.drawRect(11, 3, 2, 11);
      break;
    case TEditorGlyph::ExcludeAll:
      painter.drawRect(3, 3, 2, 11);
      painter.drawPolygon(Triangle(false, 7));
      break;
    case TEditorGlyph::Exclude: painter.drawPolygon(Triangle(false, 5)); break;
    case TEditorGlyph::Add:
      painter.setPen(QPen(QColor(0, 128, 0), 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(6, 12), QPointF(13, 4)}));
      break;
    case TEditorGlyph::Edit:
      painter.setBrush(QColor(0, 0, 128));
      painter.drawPolygon(QPolygonF({QPointF(3, 11), QPointF(8, 5), QPointF(13, 11)}));
      break;
    case TEditorGlyph::Delete:
      painter.setPen(QPen(QColor(192, 0, 0), 2));
      painter.drawLine(4, 4, 12, 12);
      painter.drawLine(12, 4, 4, 12);
      break;
  }
}

}  // namespace

QIcon EditorGlyph(TEditorGlyph glyph) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // Antialiasing smooths the slanted edges of the arrows, tick and cross.
  painter.setRenderHint(QPainter::Antialiasing);
  Draw(painter, glyph);
  // Painting is ended before the pixmap is handed to the icon.
  painter.end();
  return QIcon(pixmap);
}

}  // namespace lexivane
