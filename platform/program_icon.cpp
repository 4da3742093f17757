/*
 * Paints the icon in layers on a transparent pixmap, later shapes covering earlier ones.
 */
#include "platform/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace quorva::platform {

QPixmap ProgramIconPixmap() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A folder ...
  p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
  p.setBrush(QColor(0xF0, 0xC0, 0x40));
  QPainterPath folder;
  // Half coordinates centre the one-pixel outline on pixels, so straight edges stay sharp.
  folder.moveTo(2.5, 8.5);
  folder.lineTo(11.5, 8.5);
  folder.lineTo(14.5, 11.5);
  folder.lineTo(29.5, 11.5);
  folder.lineTo(29.5, 27.5);
  folder.lineTo(2.5, 27.5);
  folder.closeSubpath();
  p.drawPath(folder);
  p.setBrush(QColor(0xFF, 0xDC, 0x70));
  p.drawRect(QRectF(2.5, 14.5, 27, 13));
  // ... under a magnifying glass.
  p.setPen(QPen(QColor(0x00, 0x00, 0x80), 3, Qt::SolidLine, Qt::RoundCap));
  // Starts about 7.07 from the lens's centre, just at its ring of radius 7.
  p.drawLine(QPointF(21, 16), QPointF(28, 23));
  p.setPen(QPen(QColor(0x00, 0x00, 0x80), 2));
  p.setBrush(QColor(0xC8, 0xE8, 0xFF, 0xD0));
  // The brush's alpha of 0xD0 lets the folder show through.
  p.drawEllipse(QPointF(16, 11), 7, 7);
  return pixmap;
}

QIcon ProgramIcon() {
  return QIcon(ProgramIconPixmap());
}

}  // namespace quorva::platform
