#include "help/ui/viewer_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quorva::help {

QIcon ViewerIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Two pages bent open ...
  p.setPen(QPen(QColor(0x20, 0x40, 0x80), 1.2));
  p.setBrush(QColor(0xFF, 0xFF, 0xF0));
  for (int side : {-1, 1}) {
    QPainterPath page;
    page.moveTo(16, 9);
    page.cubicTo(16 + side * 5, 6, 16 + side * 10, 6, 16 + side * 14, 8);
    page.lineTo(16 + side * 14, 27);
    page.cubicTo(16 + side * 10, 25, 16 + side * 5, 25, 16, 28);
    page.closeSubpath();
    p.drawPath(page);
  }
  // ... in green covers, under a blue question mark.
  p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2));
  p.drawLine(QPointF(2, 9), QPointF(2, 28));
  p.drawLine(QPointF(30, 9), QPointF(30, 28));
  QFont font;
  font.setPixelSize(17);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0x00, 0x00, 0xC0));
  p.drawText(QRectF(16, 8, 14, 19), Qt::AlignCenter, "?");
  return QIcon(pixmap);
}

}  // namespace quorva::help
